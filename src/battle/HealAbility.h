#pragma once

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// Heals each target by the ability's number.
class HealAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    void SpawnEffect() override;

private:
    void HealTarget(IBattleCombatant& target);
};

}  // namespace Kestrune
