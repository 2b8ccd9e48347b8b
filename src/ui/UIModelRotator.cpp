/*
 * Turns a model about its vertical axis as the pointer is dragged. The wanted angle builds up in
 * targetYRot, starting from the model's own rotation.
 */
#include "ui/UIModelRotator.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kestrune {

void UIModelRotator::OnCreate() {
    if (engine::Transform* t = target.Get()) {
        targetTransformRot = t->LocalRotation();
        targetYRot = engine::math::EulerAngles(targetTransformRot).y;
    }
}

void UIModelRotator::OnDrag(const engine::ui::PointerEvent& event) {
    if (target && IsActiveAndEnabled()) RotateTarget(event.delta.x, event.delta.y);
}

void UIModelRotator::RotateTarget(float deltaX, float) {
    engine::Transform* t = target.Get();
    // While time is stopped a drag is dropped entirely, not saved up for later.
    if (!t || engine::Time::TimeScale() == 0) return;
    // With turnSpeed 0.5, a drag of 10 to the right lowers the angle by 5.
    targetYRot -= turnSpeed * deltaX;
    // X and Z are zero, so any tilt the model started with is turned away.
    const engine::Quaternion wanted = engine::math::Euler({0, targetYRot, 0});
    if (m_TurnSmoothing > 0)
        t->SetLocalRotation(engine::math::Slerp(t->LocalRotation(), wanted, m_TurnSmoothing * engine::Time::DeltaTime()));
    else
        t->SetLocalRotation(wanted);
}

}  // namespace Kestrune
