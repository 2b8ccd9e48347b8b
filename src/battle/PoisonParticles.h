#pragma once

#include <memory>
#include <utility>

#include "engine/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrune {

class IBattleCombatant;

// A poison on a combatant: after each interval of game time one tick of the whole part of a uniform
// draw in the range; after the last tick the target's poison ends. It carries the looping effect
// pinned to the target, if one could be shown, and stops it when the poison stops. The ticks do not
// depend on the effect, so a battle without effects (headless) poisons the same.
class PoisonParticles : public std::enable_shared_from_this<PoisonParticles> {
public:
    explicit PoisonParticles(IBattleCombatant& target) : target_(&target) {}

    std::pair<float, float> damagePerInterval{0, 0};
    float timePerInterval = 0;
    int numberOfIntervals = 0;
    int currentInterval = 0;
    engine::Ref<engine::ParticleSystem> particleSystem;

    static constexpr float EFFECT_REMOVE_DELAY = 0.5f;

    void StartPoison(std::pair<float, float> range, float delay, int count);
    // Ends the ticks; the effect stops with its children and its object goes half a second later.
    void StopPoison();
    bool Running() const { return running_; }

    // Game time passed; deals at most one tick per call.
    void Advance(float deltaSeconds);

private:
    IBattleCombatant* target_;
    float waited_ = 0;
    bool running_ = false;
};

}  // namespace Kestrune
