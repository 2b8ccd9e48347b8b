#include "battle/RangedAttackAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void RangedAttackAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    auto action = Action();
    if (!action) return;
    for (IBattleCombatant* target : action->targets) {
        if (!target) continue;
        Effects().SpawnPinned(
            Data().EffectType(), *target, target->Position(), false, std::nullopt,
            Guarded<RangedAttackAbility>([target](RangedAttackAbility& self, engine::ParticleSystem*) {
                self.DamageTarget(*target);
            }));
    }
}

void RangedAttackAbility::DamageTarget(IBattleCombatant& target) {
    auto action = Action();
    if (!action) return;
    target.ApplyDamage(action->Damage);
    Effects().SpawnHitEffect(HitPoint(target));
    RaiseAbilityComplete();
}

}  // namespace Kestrune
