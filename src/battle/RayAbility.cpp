#include "battle/RayAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void RayAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    auto action = Action();
    if (!action) return;
    for (IBattleCombatant* target : action->targets) {
        if (!target) continue;
        Effects().SpawnRay(Data().EffectType(), *action->caster, *target,
                           Guarded<RayAbility>([](RayAbility& self, IBattleCombatant& rayTarget,
                                                  const engine::Vector3& rayPosition) {
                               self.HitTarget(rayTarget, rayPosition);
                           }));
    }
}

void RayAbility::HitTarget(IBattleCombatant& rayTarget, const engine::Vector3& rayPosition) {
    auto action = Action();
    if (!action) return;
    rayTarget.ApplyDamage(action->Damage);
    Effects().SpawnHitEffect(rayPosition);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
