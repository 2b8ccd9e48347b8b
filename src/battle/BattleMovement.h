#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Kestrune {

// Slides a combatant to a point in a given time or turns it to face a direction, in game time, without
// the navigation mesh. A timed move places the body at the point on the frame its time has passed and
// reports `ArrivedAtPosition` on the frame after; a move of zero time reports within the call.
class BattleMovement : public engine::Component {
public:
    bool canMoveBackwards = false;
    float speed = 10;          // units per second of the speed-driven move
    float rotationSpeed = 10;  // degrees per second of a turn
    engine::Vector3 velocity{0, 0, 0};

    engine::Event<BattleMovement> ArrivedAtPosition;

    bool moving() const { return moving_; }
    bool rotating() const { return rotating_; }

    // Ends a move in progress (unreported) and starts this one.
    void MoveToPosition(const engine::Vector3& point, float seconds);
    // The time is distance / `speed`.
    void MoveToPosition(const engine::Vector3& point);
    // Turns to look along the direction, keeping the body's up; no report at the end.
    void FaceDirection(const engine::Vector3& direction);
    void StopMoving();
    void StopRotating();

private:
    engine::Routine Move(engine::Vector3 point, float seconds);
    engine::Routine Turn(engine::Quaternion goal, float seconds);

    bool moving_ = false;
    bool rotating_ = false;
    engine::RoutineHandle move_;
    engine::RoutineHandle turn_;
};

}  // namespace Kestrune
