#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

// Follows the pointer while dragged. Let go over a DragDropContainer it moves under that container;
// let go anywhere else it returns to where it was.
class DragDropItem : public Component, public PointerHandler {
public:
    bool IsDragging() const { return dragging_; }

    // The container it was let go over, or null when it went back.
    Event<DragDropItem, GameObject*> Released;

    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // Called by the UI input once the drag ends, with the object under the pointer.
    void OnDragDropRelease(GameObject* surface);

private:
    bool dragging_ = false;
    Vector3 startLocalPosition_{0, 0, 0};
};

}  // namespace engine::ui
