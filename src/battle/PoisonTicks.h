#pragma once

#include <memory>
#include <utility>

namespace Kestrune {

class IBattleCombatant;

// The damage a poison deals over time: after each interval of game time one tick of the whole part of
// a uniform draw in the range; after the last tick the target's poison ends.
class PoisonTicks : public std::enable_shared_from_this<PoisonTicks> {
public:
    explicit PoisonTicks(IBattleCombatant& target) : target_(&target) {}

    std::pair<float, float> damagePerInterval{0, 0};
    float timePerInterval = 0;
    int numberOfIntervals = 0;
    int currentInterval = 0;

    void StartPoison(std::pair<float, float> range, float delay, int count);
    void StopPoison() { running_ = false; }
    bool Running() const { return running_; }

    // Game time passed; deals at most one tick per call.
    void Advance(float deltaSeconds);

private:
    IBattleCombatant* target_;
    float waited_ = 0;
    bool running_ = false;
};

}  // namespace Kestrune
