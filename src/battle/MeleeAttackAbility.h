#pragma once

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// A close blow: the caster closes in, the hit lands at once.
class MeleeAttackAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    void SpawnEffect() override;

private:
    void DamageTarget(IBattleCombatant& target);
};

}  // namespace Kestrune
