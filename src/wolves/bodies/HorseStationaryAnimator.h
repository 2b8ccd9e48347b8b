#pragma once

#include <string>
#include <vector>

#include "abilities/Personality.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace Kestrune {

class AnimalMovement;

// The on-the-spot animations of a wolf body (spawn jump, attack, die, howl, emotes, lying down). The
// gated ones play only while the body stands idle and does not fly, and hold its movement until a
// state behaviour reports the end.
class HorseStationaryAnimator : public engine::Component {
public:
    void OnCreate() override;
    void OnBegin() override;

    void SpawnJump();
    void Attack();
    void Die();
    void Howl();
    void BareTeeth();
    void SetPersonalityTrigger(Personality personality);
    void PersonalityAnimation();
    void LieDown();
    void StandUp();
    void LieDownSwitch();
    void NotifyAnimationOver();

    engine::Ref<engine::Animator> anim;
    engine::Ref<AnimalMovement> horseMovement;
    std::string personalityTrigger;
    bool lyingDown = false;
    engine::Event<HorseStationaryAnimator> attackAnimFinished;
    engine::Event<HorseStationaryAnimator, bool> LyingStateChanged;

private:
    AnimalMovement* Movement();
    bool GateOpen();
    void GatedTrigger(const std::string& trigger);

    std::vector<engine::Connection> attackEndConnections_;
};

}  // namespace Kestrune
