/*
 * Lands a blow on each target within SpawnEffect itself, without waiting for an effect to call
 * back.
 */
#include "battle/MeleeAttackAbility.h"

#include "battle/ActionParams.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void MeleeAttackAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams&, IBattleCombatant& target) { DamageTarget(target); });
}

void MeleeAttackAbility::DamageTarget(IBattleCombatant& target) {
    LandBlow(target, HitPoint(target));
}

}  // namespace Kestrune
