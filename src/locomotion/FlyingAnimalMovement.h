#pragma once

#include "engine/Event.h"
#include "locomotion/AnimalMovement.h"

namespace Kestrune {

// Locomotion of a winged wolf: on request it lifts off to its flight height, crosses areas closed to
// walkers and flies straight over jump links, and lands again on the next request.
class FlyingAnimalMovement : public AnimalMovement {
public:
    static constexpr float MIN_JUMP_SPEED = 2;
    // A take-off the clip never confirms with LiftOff is dropped after this long (game time).
    static constexpr float LIFT_OFF_TIMEOUT = 3;

    // Editor data; the wolf spawner also sets isFlyingAnimal from the body's wings.
    float flightHeight = 4;
    bool isFlyingAnimal = false;

    // The movement panel's fly button.
    void SwitchFlyingOnOff();
    // The take-off clip calls this once its lift curve turns positive.
    void LiftOff();

    bool Flying() const { return flying; }
    bool Switching() const { return switching; }
    bool ChangingHeight() const { return changingHeight; }

    engine::Event<FlyingAnimalMovement, bool> OnFlyingStateChanged;

    void OnBegin() override;
    void OnFrame() override;
    void Jump() override;

protected:
    void JumpFinished() override;
    void HandleJumping() override;
    engine::Vector3 GetNormal() override;

private:
    void SwitchToFlightMode();
    void SwitchToGroundMode();
    void ChangeHeight();
    void WaitForLiftOff();

    bool flying = false;
    bool switching = false;
    float liftOffWait = 0;  // game time since an unconfirmed take-off was asked for
    float currentHeight = 0;
    bool changingHeight = false;
    float jumpSpeed = 0;
};

}  // namespace Kestrune
