/*
 * Turns a camera towards its target and either follows the target or rests at a fixed place that a
 * finger can pull it away from. `posWithoutDrag` ties the two together: following refreshes it,
 * dragging measures from it, and releasing eases the camera back to it. Each frame handles the
 * target first and the touch second. The public setters change the target and offsets between
 * frames, some of them snapping the camera at once.
 */
#include "core/camera/StationaryLookAtCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Kestrune {

namespace {
engine::Quaternion LookingAt(const engine::Vector3& from, const engine::Vector3& point,
                             const engine::Quaternion& fallback) {
    const engine::Vector3 forward = point - from;
    // Points that nearly coincide give no direction, and normalizing a zero vector would divide by
    // zero, so the caller's current rotation is kept.
    if (glm::length(forward) < 1e-6f) return fallback;
    return engine::math::LookRotation(glm::normalize(forward));
}
}  // namespace

void StationaryLookAtCamera::OnCreate() {
    // The authored position is the resting place until a target supplies another.
    posWithoutDrag = OwnerTransform().Position();
}

void StationaryLookAtCamera::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    FollowTarget(dt);
    HandleDrag(dt);
    // A touch counts for one frame only; without a new one from the input layer the next frame has
    // no drag to handle.
    touch.reset();
}

void StationaryLookAtCamera::FollowTarget(float dt) {
    engine::GameObject* target = Target.Get();
    if (!target) return;
    engine::Transform& t = OwnerTransform();
    const engine::Transform& tt = target->transform;
    const engine::Vector3 lookPoint = tt.Position() + lookatOffset;
    if (canLookAt) {
        // The share turned is clamped to 1, so a long frame cannot swing past the target. At
        // `lerpSpeed` 5 and a `dt` of 0.02 it turns a tenth of the way.
        t.SetRotation(engine::math::Slerp(t.Rotation(), LookingAt(t.Position(), lookPoint, t.Rotation()),
                                          std::clamp(dt * lerpSpeed, 0.0f, 1.0f)));
    }
    if (CanMove) {
        const engine::Vector3 followPoint = tt.Position() + tt.Rotation() * cameraOffset;
        t.SetPosition(engine::math::Lerp(t.Position(), followPoint, lerpSpeed * dt));
        // The resting place follows along, so a drag, or a later switch of `CanMove` to false,
        // starts from the latest follow point.
        posWithoutDrag = followPoint;
    } else if (!dragging) {
        t.SetPosition(engine::math::Lerp(t.Position(), posWithoutDrag, lerpSpeed * dt));
    }
}

void StationaryLookAtCamera::HandleDrag(float dt) {
    if (!canDrag || !touch) return;
    switch (touch->phase) {
        // Later moves are measured from this point, not from the previous frame.
        case CameraTouch::Phase::Began:
            startTouchPos = touch->position;
            dragging = true;
            break;
        case CameraTouch::Phase::Moved: {
            // The axis runs against the finger: with a `maxXDragDisPixels` of 200, a move 100
            // pixels towards larger x gives -0.5, and beyond 200 pixels it stays at -1.
            dragAxis = engine::Vector2(
                std::clamp((startTouchPos.x - touch->position.x) / maxXDragDisPixels, -1.0f, 1.0f),
                std::clamp((startTouchPos.y - touch->position.y) / maxYDragDisPixels, -1.0f, 1.0f));
            // The horizontal axis drives both x and z, so at -0.5 the goal lies half of `maxXDis`
            // and half of `maxZDis` below the resting place on those axes.
            const engine::Vector3 goal =
                posWithoutDrag +
                engine::Vector3(dragAxis.x * maxXDis, dragAxis.y * maxYDis, dragAxis.x * maxZDis);
            engine::Transform& t = OwnerTransform();
            t.SetPosition(engine::math::Lerp(t.Position(), goal, dt));
            break;
        }
        default:
            dragging = false;
            break;
    }
}

void StationaryLookAtCamera::LookAtTarget(engine::GameObject* target, const engine::Vector3& lookAtOffset,
                                          const engine::Vector3& positionOffset, bool moveWithTarget,
                                          bool snap) {
    Target = target;
    cameraOffset = positionOffset;
    CanMove = moveWithTarget;
    // With a null target the new `cameraOffset` and `CanMove` are already taken, while
    // `lookatOffset` and the resting place keep their old values.
    if (!target) return;
    const engine::Transform& tt = target->transform;
    // Offsets given in the target's frame: turned and scaled with it.
    lookatOffset = tt.TransformPoint(lookAtOffset) - tt.Position();
    posWithoutDrag = tt.Position() + (tt.TransformPoint(positionOffset) - tt.Position());
    if (!moveWithTarget && snap) OwnerTransform().SetPosition(tt.Position() + tt.Rotation() * positionOffset);
}

void StationaryLookAtCamera::ChangeOffsets(const StationaryCamOffsets& offsets) {
    lookatOffset = offsets.lookAtOffset;
    cameraOffset = offsets.positionOffset;
}

void StationaryLookAtCamera::ChangeLookAtTarget(engine::GameObject* target,
                                                const StationaryCamOffsets& offsets, bool snap) {
    // The offsets go first because a snap in the second call aims with the new `lookatOffset`.
    ChangeOffsets(offsets);
    ChangeLookAtTarget(target, snap);
}

// Also wakes a disabled camera. Only the rotation can snap here; the position is left to
// `FollowTarget`.
void StationaryLookAtCamera::ChangeLookAtTarget(engine::GameObject* target, bool snap) {
    SetEnabled(true);
    Target = target;
    if (snap && target) {
        engine::Transform& t = OwnerTransform();
        t.SetRotation(LookingAt(t.Position(), target->transform.Position() + lookatOffset, t.Rotation()));
    }
}

void StationaryLookAtCamera::Snap() {
    engine::GameObject* target = Target.Get();
    if (!target) return;
    engine::Transform& t = OwnerTransform();
    const engine::Transform& tt = target->transform;
    t.SetRotation(LookingAt(t.Position(), tt.Position() + lookatOffset, t.Rotation()));
    const engine::Vector3 place = tt.Position() + tt.InverseTransformPoint(tt.Position() + cameraOffset);
    t.SetPosition(place);
    posWithoutDrag = place;
}

}  // namespace Kestrune
