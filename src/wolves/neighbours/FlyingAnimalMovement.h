#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

// Stand-in for the open world's flight of winged bodies: its fields and the lift-off notice.
class FlyingAnimalMovement : public engine::Component {
public:
    void LiftOff() {
        if (auto* animator = Owner().GetComponent<engine::Animator>())
            animator->SetBool("climbingOrDescending", true);
        isFlying = true;
        OnFlyingStateChanged.Raise(true);
    }

    bool isFlyingAnimal = false;
    float flightHeight = 3;
    bool isFlying = false;
    engine::Event<bool> OnFlyingStateChanged;
};

}  // namespace Kestrune
