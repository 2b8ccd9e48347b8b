#pragma once

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// A ray from the caster to each target; the caster closes in first.
class RayAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    void SpawnEffect() override;

private:
    void HitTarget(IBattleCombatant& rayTarget, const engine::Vector3& rayPosition);
};

}  // namespace Kestrune
