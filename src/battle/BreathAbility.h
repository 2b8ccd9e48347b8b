#pragma once

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// A breath from the caster's mouth onto each target; the caster closes in first.
class BreathAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    void SpawnEffect() override;

private:
    void DamageTarget(IBattleCombatant& target);
};

}  // namespace Kestrune
