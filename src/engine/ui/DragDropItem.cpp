/*
 * Moves an object with the pointer and settles it on release, either under a container or back at
 * its starting local position.
 */
#include "engine/ui/DragDropItem.h"

#include "engine/GameObject.h"
#include "engine/ui/DragDropContainer.h"

namespace engine::ui {

void DragDropItem::OnDragStart(const PointerEvent&) {
    dragging_ = true;
    startLocalPosition_ = OwnerTransform().LocalPosition();
}

void DragDropItem::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    OwnerTransform().Translate({event.delta.x, event.delta.y, 0.0f});
}

void DragDropItem::OnDragDropRelease(GameObject* surface) {
    if (!dragging_) return;
    // Cleared before the events, so their handlers see the drag as finished.
    dragging_ = false;
    DragDropContainer* container = surface ? surface->GetComponentInParent<DragDropContainer>() : nullptr;
    if (!container) {
        OwnerTransform().SetLocalPosition(startLocalPosition_);
        Released.Raise(nullptr);
        return;
    }
    GameObject& target = container->reparentTarget ? *container->reparentTarget : container->Owner();
    OwnerTransform().SetParent(&target.transform, false);
    OwnerTransform().SetLocalPosition({0, 0, 0});
    // Both events follow the move, so listeners find the item in place. Released names the
    // container's object even when reparentTarget took the item.
    Released.Raise(&container->Owner());
    container->Drop(*this);
}

}  // namespace engine::ui
