#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

// Stand-in for the open world's walking movement: only its state and the on-the-spot gate.
class AnimalMovement : public engine::Component {
public:
    enum class MovementState { Idle = 0, Moving = 1, Jumping = 2, Stationary = 3 };

    // Idle and not flying.
    bool CanDoStationaryAnimation() const {
        if (movementState != MovementState::Idle) return false;
        const auto* animator = Owner().GetComponent<engine::Animator>();
        return !(animator && animator->HasParameter("flying") && animator->GetBool("flying"));
    }
    void PerformingStationaryAnim() { movementState = MovementState::Stationary; }
    void StationaryAnimFinished() {
        if (movementState == MovementState::Stationary) movementState = MovementState::Idle;
    }
    float GetSpeed() const { return 0; }

    bool IsLocal = false;
    MovementState movementState = MovementState::Idle;
};

}  // namespace Kestrune
