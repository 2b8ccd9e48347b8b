#pragma once

#include <string>

namespace engine::ui {

struct RenderTextOptions {
    // Adds each button's and input's path, for a person who must type it.
    bool showPaths = false;
};

// What a player sees on the UI, one line per item: the visible widgets in hierarchy order, label
// texts as read (markup removed, wrapped, as far as revealed), buttons as "[caption]", text inputs
// as "<value>" (the default text while empty) and sliders as a ten-cell bar.
std::string RenderText(const RenderTextOptions& options = {});

}  // namespace engine::ui
