/*
 * Turns pointer drags into a yaw of the rig and a tilt of its pivot, and glides the rig after its
 * target. OnLateFrame fixes the order: the turn is read through the virtual OnFrame, then the
 * pointer position is stored, then the base class runs its step.
 */
#include "world/FreeLookCamCustom.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"

namespace Kestrune {

namespace {

namespace math = engine::math;

// Euler angles may come back as 0 to 360. 350 becomes -10, which the tilt limits can be compared
// with.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void FreeLookCamCustom::OnCreate() {
    PivotBasedCameraRigCustom::OnCreate();
    m_PivotEulers = Pivot().EulerAngles();
    m_PivotTargetRot = Pivot().LocalRotation();
    m_TransformTargetRot = OwnerTransform().LocalRotation();
}

void FreeLookCamCustom::OnLateFrame() {
    // The turn is read before the follow step, as a frame update would.
    OnFrame();
    // Stored on frames without a press too, and after OnFrame, which needs the previous frame's
    // value.
    lastPointer = engine::ui::PointerInput::Position();
    PivotBasedCameraRigCustom::OnLateFrame();
}

void FreeLookCamCustom::OnFrame() {
    if (engine::ui::PointerInput::Held()) HandleRotationMovement();
}

void FreeLookCamCustom::HandleRotationMovement() {
    const engine::Vector2 now = engine::ui::PointerInput::Position();
    // A fresh press has no movement yet.
    const engine::Vector2 moved =
        engine::ui::PointerInput::WentDown() ? engine::Vector2(0, 0) : now - lastPointer;
    const float dt = engine::Time::DeltaTime();
    HandleRotationMovement(moved.x * dt, moved.y * dt);
}

void FreeLookCamCustom::HandleRotationMovement(float x, float y) {
    // The limit is the smallest positive normal float, so a time scale of zero stops the turn and
    // slow motion does not.
    if (engine::Time::TimeScale() < std::numeric_limits<float>::min()) return;
    // Read back from the transforms each time, since other code, such as a derived camera, may
    // have turned them.
    m_LookAngle = Signed(OwnerTransform().LocalEulerAngles().y);
    m_TiltAngle = Signed(Pivot().LocalEulerAngles().x);
    m_PivotEulers = Pivot().LocalEulerAngles();

    m_LookAngle += x * m_TurnSpeed;
    m_TransformTargetRot = math::Euler({0, m_LookAngle, 0});
    // With auto return the tilt depends on this movement alone and is 0 when y is 0. Otherwise it
    // accumulates: from 70, a y of -10 at speed 1.5 gives 85, clamped to 75. m_TiltMin is a
    // positive size for the negative limit.
    if (m_VerticalAutoReturn)
        m_TiltAngle = y > 0 ? math::Lerp(0, -m_TiltMin, y) : math::Lerp(0, m_TiltMax, -y);
    else
        m_TiltAngle = std::clamp(m_TiltAngle - y * m_TurnSpeed, -m_TiltMin, m_TiltMax);
    m_PivotTargetRot = math::Euler({m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z});

    if (m_TurnSmoothing > 0) {
        // The share of the remaining turn made this frame: smoothing 10 at 0.02 seconds gives 0.2.
        const float t = m_TurnSmoothing * engine::Time::DeltaTime();
        Pivot().SetLocalRotation(math::Slerp(Pivot().LocalRotation(), m_PivotTargetRot, t));
        OwnerTransform().SetLocalRotation(
            math::Slerp(OwnerTransform().LocalRotation(), m_TransformTargetRot, t));
    } else {
        Pivot().SetLocalRotation(m_PivotTargetRot);
        OwnerTransform().SetLocalRotation(m_TransformTargetRot);
    }
}

void FreeLookCamCustom::FollowTarget(float deltaTime) {
    if (!target) return;
    engine::Transform& rig = OwnerTransform();
    rig.SetPosition(math::Lerp(rig.Position(), target->transform.Position(), deltaTime * m_MoveSpeed));
}

}  // namespace Kestrune
