#pragma once

#include "battle/BattleAbility.h"

namespace engine {
class ParticleSystem;
}

namespace Kestrune {

class IBattleCombatant;

// Shields each target from damage for a while.
class ShieldAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    static constexpr float SHIELD_SECONDS = 15;

    void SpawnEffect() override;

private:
    void ShieldTarget(IBattleCombatant& target, engine::ParticleSystem* effect);
};

}  // namespace Kestrune
