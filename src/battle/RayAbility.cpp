/*
 * Sends a ray from the caster to each target and lands the blow when the ray calls back.
 */
#include "battle/RayAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void RayAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams& action, IBattleCombatant& target) {
        // The ray reports the target and the position itself, so the blow lands at that position
        // and not at a HitPoint worked out here, and the callback needs no reference to the
        // target.
        Effects().SpawnRay(Data().EffectType(), *action.caster, target,
                           Guarded<RayAbility>([](RayAbility& self, IBattleCombatant& rayTarget,
                                                  const engine::Vector3& rayPosition) {
                               self.HitTarget(rayTarget, rayPosition);
                           }));
    });
}

void RayAbility::HitTarget(IBattleCombatant& rayTarget, const engine::Vector3& rayPosition) {
    LandBlow(rayTarget, rayPosition);
}

}  // namespace Kestrune
