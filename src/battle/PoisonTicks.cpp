/*
 * Turns game time into damage ticks on one target, with no visual effect attached. StartPoison
 * resets the count, and the last tick has the target clear its poison.
 */
#include "battle/PoisonTicks.h"

#include <cmath>

#include "battle/IBattleCombatant.h"
#include "engine/Random.h"

namespace Kestrune {

void PoisonTicks::StartPoison(std::pair<float, float> range, float delay, int count) {
    damagePerInterval = range;
    timePerInterval = delay;
    numberOfIntervals = count;
    currentInterval = 0;
    waited_ = 0;
    running_ = true;
}

void PoisonTicks::Advance(float deltaSeconds) {
    if (!running_) return;
    waited_ += deltaSeconds;
    if (waited_ < timePerInterval) return;
    // Time beyond the interval is carried over: 9 seconds at an interval of 4 deal one tick now
    // and leave 5, enough for another on the next call.
    waited_ -= timePerInterval;
    // The target may drop this poison (death, a new poison) while it takes the tick.
    auto keepAlive = shared_from_this();
    const float draw = engine::Random::Shared().Range(damagePerInterval.first, damagePerInterval.second);
    ++currentInterval;
    const bool last = currentInterval >= numberOfIntervals;
    if (last) running_ = false;
    target_->ApplyDamage(static_cast<int>(std::floor(draw)));
    if (last) target_->ClearPoison();
}

}  // namespace Kestrune
