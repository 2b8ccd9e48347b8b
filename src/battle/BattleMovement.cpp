/*
 * Moves and turns a combatant with two independent routines, so it can slide and rotate at the
 * same time. Starting either one first stops its own predecessor, and each routine steps once per
 * frame by the game's delta time. Targets arrive in world space and are converted once, at the
 * start, into the parent's space, so the parent must hold still until the routine ends.
 */
#include "battle/BattleMovement.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kestrune {

void BattleMovement::MoveToPosition(const engine::Vector3& point, float seconds) {
    StopMoving();
    move_ = StartRoutine(Move(point, seconds));
}

void BattleMovement::MoveToPosition(const engine::Vector3& point) {
    StopMoving();
    const engine::Vector3 offset = point - OwnerTransform().Position();
    const float distance = glm::length(offset);
    // Set after `StopMoving`, which zeroes it, and before the routine starts, which may finish
    // within the call. For 25 units at speed 10 the move takes 2.5 seconds. A zero offset is kept
    // out of the division.
    velocity = distance > 0 ? offset / distance * speed : engine::Vector3(0, 0, 0);
    move_ = StartRoutine(Move(point, speed > 0 ? distance / speed : 0));
}

void BattleMovement::StopMoving() {
    StopRoutine(move_);
    // A stopped routine never reaches its own ending, so the flag and velocity are reset here, and
    // `ArrivedAtPosition` stays silent.
    moving_ = false;
    velocity = {0, 0, 0};
}

void BattleMovement::FaceDirection(const engine::Vector3& direction) {
    StopRotating();
    // A zero vector can't be normalized; the body keeps its rotation, though a turn in progress
    // has already been stopped.
    if (glm::length(direction) <= 0) return;
    engine::Transform& transform = OwnerTransform();
    const engine::Quaternion goal = engine::math::LookRotation(glm::normalize(direction), transform.Up());
    const float degrees = engine::math::Angle(transform.Rotation(), goal);
    turn_ = StartRoutine(Turn(goal, rotationSpeed > 0 ? degrees / rotationSpeed : 0));
}

void BattleMovement::StopRotating() {
    StopRoutine(turn_);
    rotating_ = false;
}

engine::Routine BattleMovement::Move(engine::Vector3 point, float seconds) {
    moving_ = true;
    // Worked in the parent's space: the spawn point does not move during a battle, and setting a local
    // position each frame spares a matrix inverse.
    engine::Transform& transform = OwnerTransform();
    const engine::Transform* parent = transform.Parent();
    const engine::Vector3 start = transform.LocalPosition();
    const engine::Vector3 goal = parent ? parent->InverseTransformPoint(point) : point;
    float t = 0;
    while (true) {
        // Tested before the step, so arrival is reported one frame after the last one. For 0.1
        // seconds at 0.04 per frame, t reaches 0.12 on the third step and the fourth pass reports.
        if (t >= seconds) {
            // Cleared first, so a listener may start the next move at once.
            moving_ = false;
            velocity = {0, 0, 0};
            ArrivedAtPosition.Raise();
            co_return;
        }
        t += engine::Time::DeltaTime();
        OwnerTransform().SetLocalPosition(engine::math::Lerp(start, goal, seconds > 0 ? t / seconds : 1));
        co_await engine::NextFrame();
    }
}

engine::Routine BattleMovement::Turn(engine::Quaternion goal, float seconds) {
    rotating_ = true;
    // In the parent's space, as the move: the parent stands still while the body turns.
    engine::Transform& transform = OwnerTransform();
    const engine::Transform* parent = transform.Parent();
    const engine::Quaternion start = transform.LocalRotation();
    // A world rotation is the parent's times the local one, so the parent's inverse on the left
    // yields the local goal.
    const engine::Quaternion localGoal = parent ? glm::inverse(parent->Rotation()) * goal : goal;
    const engine::math::SlerpPath path(start, localGoal);
    float elapsed = 0;
    while (true) {
        if (elapsed >= seconds) {
            rotating_ = false;
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        // Needs no zero check: a turn of no duration has already returned above.
        OwnerTransform().SetLocalRotation(path.At(elapsed / seconds));
        co_await engine::NextFrame();
    }
}

}  // namespace Kestrune
