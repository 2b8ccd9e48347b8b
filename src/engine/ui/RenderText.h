#pragma once

#include <string>

namespace engine::ui {

struct RenderTextOptions {
    // Adds each button's and input's path, for a person who must type it.
    bool showPaths = false;
    // Says what each bare value is: a label outside a button as "NAME: text" ("PlayerLevel: 1") and a
    // slider as "NAME |###-------| caption" ("Energy |#######---| 73/100"), its caption being the
    // text of its first visible child label. NAME is the widget's object name; the builders' part
    // names ("Text", "Label", "Value", "Number", "Name") stand for their nearest other ancestor's
    // name, and a label reading exactly its name is a caption, shown bare.
    bool showNames = false;
};

// What a player sees on the UI, one line per item: the visible widgets in hierarchy order, label
// texts as read (markup removed, wrapped, as far as revealed), buttons as "[caption]", text inputs
// as "<value>" (the default text while empty) and sliders as a ten-cell bar.
std::string RenderText(const RenderTextOptions& options = {});

}  // namespace engine::ui
