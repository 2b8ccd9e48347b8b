#include "battle/MeleeAttackAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void MeleeAttackAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    auto action = Action();
    if (!action) return;
    for (IBattleCombatant* target : action->targets) {
        if (!target) continue;
        Effects().SpawnHitEffect(HitPoint(*target));
        DamageTarget(*target);
    }
}

void MeleeAttackAbility::DamageTarget(IBattleCombatant& target) {
    auto action = Action();
    if (!action) return;
    target.ApplyDamage(action->Damage);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
