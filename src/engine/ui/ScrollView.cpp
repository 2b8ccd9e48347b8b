/*
 * Scrolls by changing the content's local position along the movement axis; the view itself stays
 * put.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"

namespace engine::ui {

Transform* ScrollView::Content() {
    // The first child is looked up on demand and then kept in content, so a view without children
    // tries again at the next call.
    if (!content && OwnerTransform().ChildCount() > 0) content = &OwnerTransform().Child(0)->Owner();
    return content ? &content->transform : nullptr;
}

void ScrollView::OnCreate() {
    if (Transform* c = Content()) startPosition_ = c->LocalPosition();
}

void ScrollView::ResetPosition() {
    if (Transform* c = Content()) c->SetLocalPosition(startPosition_);
    // Forgets the centred object without raising Centered.
    centered_.Reset();
}

void ScrollView::CenterOn(Transform& child) {
    Transform* c = Content();
    if (!c || !child.IsChildOf(*c)) return;
    // Work in the view's own space so nested content and scaled views both land right.
    const Vector3 offset = OwnerTransform().InverseTransformPoint(child.Position());
    // The offset is the child's distance from the view's origin: at x 120 with content at -50, the
    // content moves to -170.
    Vector3 position = c->LocalPosition();
    if (movement == ScrollMovement::Horizontal)
        position.x -= offset.x;
    else
        position.y -= offset.y;
    c->SetLocalPosition(position);
    centered_ = &child.Owner();
    Centered.Raise(child.Owner());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Transform* c = Content();
    if (!c) return;
    Vector3 position = c->LocalPosition();
    if (movement == ScrollMovement::Horizontal)
        position.x += event.delta.x;
    else
        position.y += event.delta.y;
    c->SetLocalPosition(position);
}

}  // namespace engine::ui
