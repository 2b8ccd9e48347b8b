/*
 * Spawns the ability's effect for each target and lands the blow when that effect calls back, not
 * when it is spawned.
 */
#include "battle/RangedAttackAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void RangedAttackAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams&, IBattleCombatant& target) {
        // The callback holds the target by reference, so the combatant must still exist when the
        // effect calls back.
        Effects().SpawnPinned(
            Data().EffectType(), target, target.Position(), false, std::nullopt,
            Guarded<RangedAttackAbility>([&target](RangedAttackAbility& self, engine::ParticleSystem*) {
                self.DamageTarget(target);
            }));
    });
}

void RangedAttackAbility::DamageTarget(IBattleCombatant& target) {
    LandBlow(target, HitPoint(target));
}

}  // namespace Kestrune
