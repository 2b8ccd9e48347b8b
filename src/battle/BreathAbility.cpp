/*
 * Pins one breath effect to each target and strikes that target from the effect's continuation, so
 * the blow follows the visual.
 */
#include "battle/BreathAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void BreathAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    const engine::Vector3 up(0, 1, 0);
    ForEachTarget([this, up](ActionParams& action, IBattleCombatant& target) {
        // One unit ahead and one up: from (2, 0, 5) facing (0, 0, 1), the mouth is (2, 1, 6).
        const engine::Vector3 mouth = action.caster->Position() + action.caster->Forward() + up;
        Effects().SpawnPinned(Data().EffectType(), target, mouth, false, target.Position() + up,
                              Guarded<BreathAbility>([&target](BreathAbility& self, engine::ParticleSystem*) {
                                  self.DamageTarget(target);
                              }));
    });
}

void BreathAbility::DamageTarget(IBattleCombatant& target) {
    LandBlow(target, HitPoint(target));
}

}  // namespace Kestrune
