/*
 * Turns game time into damage ticks on one target and takes down the attached effect when the
 * poison is stopped. StartPoison resets the count, Advance deals the ticks, and the last one has
 * the target clear its poison.
 */
#include "battle/PoisonParticles.h"

#include <cmath>

#include "battle/IBattleCombatant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Kestrune {

void PoisonParticles::StartPoison(std::pair<float, float> range, float delay, int count) {
    damagePerInterval = range;
    timePerInterval = delay;
    numberOfIntervals = count;
    currentInterval = 0;
    waited_ = 0;
    running_ = true;
}

void PoisonParticles::StopPoison() {
    running_ = false;
    if (engine::ParticleSystem* effect = particleSystem.Get()) {
        effect->Stop(true);
        engine::Destroy(&effect->Owner(), EFFECT_REMOVE_DELAY);
    }
    // With the reference dropped, a second call leaves the effect alone.
    particleSystem = nullptr;
}

void PoisonParticles::Advance(float deltaSeconds) {
    if (!running_) return;
    waited_ += deltaSeconds;
    if (waited_ < timePerInterval) return;
    // The overshoot is kept, so ticks do not drift: 4.5 seconds waited at an interval of 4 leave
    // 0.5 for the next.
    waited_ -= timePerInterval;
    // The target may drop this poison (death, a new poison) while it takes the tick.
    auto keepAlive = shared_from_this();
    const float draw = engine::Random::Shared().Range(damagePerInterval.first, damagePerInterval.second);
    ++currentInterval;
    const bool last = currentInterval >= numberOfIntervals;
    // Ended before the damage, so nothing that the damage sets off can draw a further tick.
    if (last) running_ = false;
    target_->ApplyDamage(static_cast<int>(std::floor(draw)));
    if (last) target_->ClearPoison();
}

}  // namespace Kestrune
