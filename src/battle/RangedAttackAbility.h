#pragma once

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// An effect that falls on each target from where the caster stands.
class RangedAttackAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    void SpawnEffect() override;

private:
    void DamageTarget(IBattleCombatant& target);
};

}  // namespace Kestrune
