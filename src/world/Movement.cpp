/*
 * Runs timed moves, turns and spins as routines that advance once per frame by the frame's delta
 * time. The Start methods only launch a routine; Move and Rotate interpolate by elapsed time,
 * while ConstantRotation adds up angle steps until its whole turns are done. The action runs last,
 * after the final pose is set, and is skipped if the target disappears first.
 */
#include "world/Movement.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace Kestrune {

namespace {

namespace math = engine::math;

// Normalised linear interpolation, along the shorter way.
engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    t = math::Clamp01(t);
    // A quaternion and its negative are the same rotation, but a negative dot product means the
    // blend would take the long way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

void Movement::StartMove(engine::GameObject& target, engine::Vector3 from, engine::Vector3 to, float duration,
                         Action action) {
    (void)StartRoutine(Move(target, from, to, duration, std::move(action)));
}

void Movement::StartRotation(engine::GameObject& target, engine::Vector3 fromAngles, engine::Vector3 toAngles,
                             float duration, Action action) {
    // As quaternions the angles lose their winding: from 0 to 350 degrees about one axis turns 10
    // degrees backwards, and from 0 to 360 shows no turn.
    StartRotation(target, math::Euler(fromAngles), math::Euler(toAngles), duration, std::move(action));
}

void Movement::StartRotation(engine::GameObject& target, engine::Quaternion from, engine::Quaternion to,
                             float duration, Action action) {
    (void)StartRoutine(Rotate(target, from, to, duration, std::move(action)));
}

void Movement::StartConstantRotation(engine::GameObject& target, engine::Vector3 axis, float angle,
                                     float speed, int loops, Action action) {
    constantRotation = StartRoutine(ConstantRotation(target, axis, angle, speed, loops, std::move(action)));
}

void Movement::StopConstanRotation() {
    ComponentExtensions::SafeStopRoutine(this, constantRotation);
}

engine::Routine Movement::Move(engine::GameObject& target, engine::Vector3 from, engine::Vector3 to,
                               float duration, Action action) {
    // The target may be destroyed between frames, so it is checked through this reference after
    // each wait.
    engine::Ref<engine::GameObject> object = &target;
    float elapsed = 0;
    // A duration of zero skips the loop, and with it the division, and goes straight to the end
    // point.
    while (elapsed < duration) {
        if (!object) co_return;
        object->transform.SetPosition(math::Lerp(from, to, elapsed / duration));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (!object) co_return;
    // The loop rarely lands on the end. With duration 1 and frames of 0.4 it places the object at
    // 0, 0.4 and 0.8 of the way, so the exact end is set here.
    object->transform.SetPosition(to);
    if (action) action();
}

engine::Routine Movement::Rotate(engine::GameObject& target, engine::Quaternion from, engine::Quaternion to,
                                 float duration, Action action) {
    engine::Ref<engine::GameObject> object = &target;
    float elapsed = 0;
    while (elapsed < duration) {
        if (!object) co_return;
        object->transform.SetRotation(Nlerp(from, to, elapsed / duration));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (!object) co_return;
    object->transform.SetRotation(to);
    if (action) action();
}

engine::Routine Movement::ConstantRotation(engine::GameObject& target, engine::Vector3 axis, float angle,
                                           float speed, int loops, Action action) {
    engine::Ref<engine::GameObject> object = &target;
    const engine::Quaternion start = target.transform.Rotation();
    const float limit = static_cast<float>(loops) * 360;
    float total = 0;
    while (object) {
        const float step = angle * speed * engine::Time::DeltaTime();
        // The last step is cut to what is left: at 350 of 360 with a step of 18, only 10 is
        // turned.
        if (limit <= total + step) {
            object->transform.Rotate(axis * (limit - total));
            // Whole turns end where they began, so restoring the start removes the rounding error
            // of the many small steps.
            object->transform.SetRotation(start);
            if (action) action();
            co_return;
        }
        object->transform.Rotate(axis * step);
        total += step;
        co_await engine::NextFrame();
    }
}

}  // namespace Kestrune
