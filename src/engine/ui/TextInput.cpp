/*
 * Keeps a text field's value and selection flag, and pushes each change of value to the label as
 * escaped text.
 */
#include "engine/ui/TextInput.h"

#include <unicode/utf8.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

namespace engine::ui {

void TextInput::OnCreate() {
    label_ = Owner().GetComponentInChildren<Label>(true);
    // Shows a value set before the label was found, or the default text.
    UpdateLabel();
}

void TextInput::SetValue(std::string value) {
    // The limit counts code points, not bytes, so the cut never splits a valid character: with a
    // limit of 3, "añbc" stops after 4 bytes as "añb".
    if (characterLimit > 0) {
        const auto* s = reinterpret_cast<const uint8_t*>(value.data());
        const auto length = static_cast<int32_t>(value.size());
        int32_t i = 0;
        for (int n = 0; n < characterLimit && i < length; ++n) U8_FWD_1(s, i, length);
        value.resize(static_cast<std::size_t>(i));
    }
    value_ = std::move(value);
    UpdateLabel();
}

void TextInput::Select() {
    // Selecting twice raises Selected once.
    if (!isEnabled || selected_) return;
    selected_ = true;
    Selected.Raise();
}

void TextInput::Deselect() {
    if (!selected_) return;
    selected_ = false;
    Deselected.Raise();
}

void TextInput::Submit() {
    if (!isEnabled) return;
    Submitted.Raise(value_);
}

void TextInput::OnTap(const PointerEvent&) {
    Select();
}

void TextInput::UpdateLabel() {
    // Typed text is shown as typed, never read as colour markup.
    if (Label* label = label_.Get()) label->SetText(EscapeMarkup(ShownText()));
}

}  // namespace engine::ui
