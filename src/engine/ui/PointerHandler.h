#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
    Vector2 point{0, 0};  // screen point in UI pixels
    Vector2 delta{0, 0};  // movement since the last drag step
    // A tap that ends a press already delivered to the same object (press, then release over it).
    bool afterPress = false;
};

// Implemented by components that answer taps, presses and drags on their object. The UI input
// delivers to every enabled component of the hit object that implements it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnTap(const PointerEvent& event) {}
    virtual void OnPress(bool pressed, const PointerEvent& event) {}
    virtual void OnDragStart(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnDragEnd(const PointerEvent& event) {}
    // Something dragged was let go over this object.
    virtual void OnDrop(GameObject& dropped) {}
};

}  // namespace engine::ui
