#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

enum class ScrollMovement {
    Horizontal = 0,
    Vertical = 1,
};

// A clipped panel whose content (its first child unless set) moves under drags. It can snap back
// to where the content started and centre one item of the content, and tells which one it centred.
class ScrollView : public Component, public PointerHandler {
public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    Ref<GameObject> content;

    // Content back to where it was when the view was created.
    void ResetPosition();
    // Moves the content so that `child` (anywhere inside it) sits at the view's centre.
    void CenterOn(Transform& child);
    Ref<GameObject> CenteredObject() const { return centered_; }
    Event<ScrollView, GameObject&> Centered;

    void OnCreate() override;
    void OnDrag(const PointerEvent& event) override;

private:
    Transform* Content();

    Ref<GameObject> centered_;
    Vector3 startPosition_{0, 0, 0};
};

}  // namespace engine::ui
