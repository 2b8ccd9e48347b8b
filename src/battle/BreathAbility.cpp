#include "battle/BreathAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void BreathAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    auto action = Action();
    if (!action) return;
    const engine::Vector3 up(0, 1, 0);
    const engine::Vector3 mouth = action->caster->Position() + action->caster->Forward() + up;
    for (IBattleCombatant* target : action->targets) {
        if (!target) continue;
        Effects().SpawnPinned(Data().EffectType(), *target, mouth, false, target->Position() + up,
                              Guarded<BreathAbility>([target](BreathAbility& self, engine::ParticleSystem*) {
                                  self.DamageTarget(*target);
                              }));
    }
}

void BreathAbility::DamageTarget(IBattleCombatant& target) {
    auto action = Action();
    if (!action) return;
    target.ApplyDamage(action->Damage);
    Effects().SpawnHitEffect(HitPoint(target));
    RaiseAbilityComplete();
}

}  // namespace Kestrune
