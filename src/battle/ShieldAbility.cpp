/*
 * Pins a shield effect on each target; the spawn callback then runs `ShieldTarget`, which gives
 * the target the effect with its duration and reports the ability complete.
 */
#include "battle/ShieldAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void ShieldAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams&, IBattleCombatant& target) {
        Effects().SpawnPinned(
            ParticleEffects::Shield, target, std::nullopt, true, std::nullopt,
            Guarded<ShieldAbility>([&target](ShieldAbility& self, engine::ParticleSystem* effect) {
                self.ShieldTarget(target, effect);
            }));
    });
}

void ShieldAbility::ShieldTarget(IBattleCombatant& target, engine::ParticleSystem* effect) {
    // With no action there is neither a shield nor a completion report.
    if (!Action()) return;
    target.SetShield(effect, SHIELD_SECONDS);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
