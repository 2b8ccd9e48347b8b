#pragma once

#include "engine/Math.h"
#include "engine/ui/DragDropItem.h"

namespace Kestrune::CharacterControl {

// The joystick's knob: a drag-and-drop item that keeps the whole drag in a buffer and sits at the
// buffer's point, held inside a circle of `range` around its rest point. Letting go (or the knob
// being hidden) recentres it at once.
class JoyDragDrop : public engine::ui::DragDropItem {
public:
    // Editor data.
    bool xConstrained = false;
    bool yConstrained = false;

    // Copied from the joystick at its creation.
    float range = 50;

    engine::Vector3 dragDropBuffer{0, 0, 0};
    bool pressed = false;
    bool isHeld = false;

    void OnPress(bool down, const engine::ui::PointerEvent& event) override;
    void OnDragStart(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;
    void OnDisable() override;

private:
    void Recentre();
};

}  // namespace Kestrune::CharacterControl
