/*
 * Plays a heal effect on each target and applies the healing from its continuation, when the
 * effect lands.
 */
#include "battle/HealAbility.h"

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"

namespace Kestrune {

void HealAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams&, IBattleCombatant& target) {
        Effects().SpawnPinned(ParticleEffects::Heal, target, target.Position(), false, std::nullopt,
                              Guarded<HealAbility>([&target](HealAbility& self, engine::ParticleSystem*) {
                                  self.HealTarget(target);
                              }));
    });
}

void HealAbility::HealTarget(IBattleCombatant& target) {
    auto action = Action();
    // The action is fetched again at landing; if it is gone, nobody is healed and no completion is
    // raised.
    if (!action) return;
    // `Damage` carries the healing amount here.
    target.ApplyHealing(action->Damage);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
