#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class DynamicLocalizedUILabel;

// Small pieces the screen builders share, as an editor's widget templates would be.

// A plain widget node.
engine::GameObject* Node(engine::GameObject* parent, std::string name);
// An element the UI framework moves in and out: it fades, and starts hidden.
engine::GameObject* Faded(engine::GameObject* parent, std::string name);
// A plain text label (numbers, names), not bound to a term.
engine::ui::Label* PlainLabel(engine::GameObject* parent, std::string name);
// A label bound to a term (none: the label starts empty).
DynamicLocalizedUILabel* TermLabel(engine::GameObject* parent, std::string name, std::string_view term);
// Makes `node` a button whose caption is a term.
engine::ui::Button* ButtonOn(engine::GameObject* node, std::string_view term);
// A fading button whose caption is a term.
engine::ui::Button* FadedButton(engine::GameObject* parent, std::string name, std::string_view term);
// Lets the device's back key press `button` while it shows; with `ignoreOtherButtons` it alone (a
// popup's or dialog's close, so the back key closes it before anything behind it).
void MarkBackButton(engine::ui::Button* button, bool ignoreOtherButtons);

// A click action calling `action` on `target` while it exists.
template <class T>
auto CallWhileAlive(T* target, void (T::*action)()) {
    return [ref = engine::Ref<T>(target), action] {
        if (T* alive = ref.Get()) (alive->*action)();
    };
}

}  // namespace Kestrune
