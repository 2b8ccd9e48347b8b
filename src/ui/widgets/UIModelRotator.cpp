/*
 * Each drag lowers a running yaw angle by the sideways distance, and the target's local rotation
 * is then set to that angle or moved part of the way towards it.
 */
#include "ui/widgets/UIModelRotator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kestrune {

void UIModelRotator::OnCreate() {
    if (engine::GameObject* object = target.Get()) {
        engine::Transform* t = &object->transform;
        targetTransformRot = t->LocalRotation();
        targetYRot = engine::math::EulerAngles(targetTransformRot).y;
    }
}

void UIModelRotator::OnDrag(const engine::ui::PointerEvent& event) {
    if (target && IsActiveAndEnabled()) RotateTarget(event.delta.x, event.delta.y);
}

void UIModelRotator::RotateTarget(float deltaX, float) {
    engine::GameObject* object = target.Get();
    if (!object || engine::Time::TimeScale() == 0) return;
    engine::Transform* t = &object->transform;
    // At a turnSpeed of 1.5 a delta of 10 lowers the angle by 15.
    targetYRot -= turnSpeed * deltaX;
    // Built from yaw alone, so turning also takes away pitch or roll the target had.
    const engine::Quaternion wanted = engine::math::Euler({0, targetYRot, 0});
    if (m_TurnSmoothing > 0)
        t->SetLocalRotation(
            engine::math::Slerp(t->LocalRotation(), wanted, m_TurnSmoothing * engine::Time::DeltaTime()));
    else
        t->SetLocalRotation(wanted);
}

}  // namespace Kestrune
