#pragma once

#include "battle/BattleAbility.h"

namespace engine {
class ParticleSystem;
}

namespace Kestrune {

class IBattleCombatant;

// A close blow that leaves a poison ticking on each target.
class PoisonAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    static constexpr float SECONDS_PER_TICK = 4;
    static constexpr int TICKS = 5;

    void SpawnEffect() override;

private:
    void PoisonTarget(IBattleCombatant& target, engine::ParticleSystem* effect);
};

}  // namespace Kestrune
