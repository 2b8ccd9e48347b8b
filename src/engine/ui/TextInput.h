#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Label;

// An editable text field. Its label (on its object or below it) shows the value, or the default
// text while the value is empty. A tap selects it; typing replaces the value; Submit sends it.
class TextInput : public Component, public PointerHandler {
public:
    std::string defaultText;
    // 0 for no limit, in characters.
    int characterLimit = 0;
    bool isEnabled = true;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    bool IsSelected() const { return selected_; }
    void Select();
    void Deselect();
    void Submit();
    // What a player sees in the field.
    std::string ShownText() const { return value_.empty() ? defaultText : value_; }

    Event<TextInput, const std::string&> Submitted;
    Event<TextInput> Selected;
    Event<TextInput> Deselected;

    void OnCreate() override;
    void OnTap(const PointerEvent& event) override;

private:
    void UpdateLabel();

    Ref<Label> label_;
    std::string value_;
    bool selected_ = false;
};

}  // namespace engine::ui
