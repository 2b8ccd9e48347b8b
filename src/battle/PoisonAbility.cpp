/*
 * Shows a hit and a pinned effect on each target and, when the pinned effect calls back, sets a
 * poison on that target and starts it. The ability completes once the poison is started, not when
 * its ticks are over.
 */
#include "battle/PoisonAbility.h"

#include <memory>

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "battle/PoisonParticles.h"

namespace Kestrune {

void PoisonAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    ForEachTarget([this](ActionParams&, IBattleCombatant& target) {
        Effects().SpawnHitEffect(HitPoint(target));
        Effects().SpawnPinned(
            ParticleEffects::Poison, target, std::nullopt, true, std::nullopt,
            Guarded<PoisonAbility>([&target](PoisonAbility& self, engine::ParticleSystem* effect) {
                self.PoisonTarget(target, effect);
            }));
    });
}

void PoisonAbility::PoisonTarget(IBattleCombatant& target, engine::ParticleSystem* effect) {
    auto action = Action();
    if (!action) return;
    auto poison = std::make_shared<PoisonParticles>(target);
    poison->particleSystem = effect;
    target.SetPoison(poison);
    const auto& data = action->caster->BattleEntityData();
    // Only a level-3 poison grows with the caster's attack.
    const int levelThirds = data.AbilitySet().GetAbilityLevel(Data().AbilityKey()) / 3;
    // At level 3 with attack 20 and modifier 1.5 the bonus is 1 * 20 * 1.5 / 5 = 6, so a range of
    // 4 to 8 becomes 10 to 14 per tick. At levels 1 and 2 the integer division gives 0 and the
    // modifier has no effect.
    const float bonus =
        static_cast<float>(levelThirds * data.Attributes().Attack) * action->DamageModifier / 5.0f;
    const auto [minimum, maximum] = Data().BaseDamageRange();
    poison->StartPoison({minimum + bonus, maximum + bonus}, SECONDS_PER_TICK, TICKS);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
