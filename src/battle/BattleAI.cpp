/*
 * Turns a combatant whose turn has come into a filled ActionParams. ChooseAction draws an ability,
 * makes its instance, picks targets by the ability's class and sets the damage factor; it yields
 * null until Initialize has supplied the arena. PrepareAbilityAttackParams makes that choice at
 * once and leaves only the handover through ActionParamsPrepared to a routine that waits for the
 * pause to end.
 */
#include "battle/BattleAI.h"

#include "abilities/AbilitySet.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleUtilities.h"
#include "battle/IBattleEntityData.h"
#include "engine/Random.h"

namespace Kestrune {

namespace {

// Members that are not a BattleEntityController are dropped, so the list can be shorter than the
// team's living members, or empty.
std::vector<BattleEntityController*> Controllers(const BattleEntityTeam& team) {
    std::vector<BattleEntityController*> controllers;
    for (IBattleCombatant* member : team.LivingMembers())
        if (auto* controller = dynamic_cast<BattleEntityController*>(member))
            controllers.push_back(controller);
    return controllers;
}

}  // namespace

void BattleAI::Initialize(BattleArenaResource& arena) {
    arena_ = &arena;
}

std::vector<Abilities> BattleAI::GetAvailableAbilities(const BattleEntityController& combatant) {
    const AbilitySet& set = combatant.BattleEntityData().AbilitySet();
    std::vector<Abilities> available;
    for (int slot = 0; slot < static_cast<int>(set.abilities().size()); ++slot) {
        if (set.LevelOfSlot(slot) > 0) available.push_back(set.abilities()[static_cast<std::size_t>(slot)]);
    }
    return available;
}

std::shared_ptr<ActionParams> BattleAI::ChooseAction(BattleEntityController& combatant) const {
    if (!arena_) return nullptr;
    // An index other than 1 counts as team 0, as in BattleArenaResource::Team, so 1 - own is
    // always the opposite side.
    const int own = combatant.teamIndex == 1 ? 1 : 0;
    BattleEntityTeam& ownTeam = arena_->Team(own);
    const std::vector<BattleEntityController*> enemies = Controllers(arena_->Team(1 - own));
    if (enemies.empty()) return nullptr;

    engine::Random& random = engine::Random::Shared();
    // The upper bound of an integer draw is exclusive, which the index draws below rely on too, so
    // the coin is 0 or 1.
    const int coin = random.Range(0, 2);
    std::vector<Abilities> available = GetAvailableAbilities(combatant);
    // A set with nothing learned still has its claw.
    if (available.empty()) available.push_back(Abilities::ClawAttack);
    // With three abilities, coin 0 takes index 0 and coin 1 draws index 1 or 2, giving chances of
    // 1/2, 1/4 and 1/4. With a single ability the coin changes nothing.
    Abilities chosen = available.front();
    if (coin == 1 && available.size() >= 2)
        chosen = available[static_cast<std::size_t>(random.Range(1, static_cast<int>(available.size())))];

    std::shared_ptr<BattleAbility> ability = BattleAbilityResource::CreateAbilityInstance(chosen);
    if (!ability) ability = BattleAbilityResource::CreateAbilityInstance(Abilities::ClawAttack);
    if (!ability) return nullptr;

    std::vector<IBattleCombatant*> targets;
    const AbilityClass kind = ability->Data().Class();
    if (kind == AbilityClass::Heal || kind == AbilityClass::Shield) {
        const int level = combatant.BattleEntityData().AbilitySet().GetAbilityLevel(chosen);
        // The level of the chosen ability sets how many of its own side are helped, the caster
        // being a possible pick among them.
        const int count = ability->Data().GetNumOfTargets(level);
        for (BattleEntityController* target :
             BattleUtilities::GetEntityWithMostHealthLost(Controllers(ownTeam), count))
            targets.push_back(target);
        // A heal or shield must not go out without a target, so an empty pick falls back to the
        // caster.
        if (targets.empty()) targets.push_back(&combatant);
    } else {
        targets.push_back(
            enemies[static_cast<std::size_t>(random.Range(0, static_cast<int>(enemies.size())))]);
    }

    auto action = std::make_shared<ActionParams>();
    action->caster = &combatant;
    action->targets = std::move(targets);
    action->team = &ownTeam;
    action->ability = std::move(ability);
    // This factor scales only the attack share in BattleAbility::SetAttackDamage; the drawn base
    // damage is untouched by it.
    action->DamageModifier = random.Range(MIN_DAMAGE_MODIFIER, 1.0f);
    action->canPlayQTEs = false;
    action->canAnimateBattleCamera = false;
    action->isPlayerAction = false;
    return action;
}

void BattleAI::PrepareAbilityAttackParams(BattleEntityController& combatant) {
    std::shared_ptr<ActionParams> action = ChooseAction(combatant);
    if (!action) return;
    StartRoutine(
        DelayActionUntilUnpaused(std::move(action), engine::Ref<BattleEntityController>(&combatant)));
}

engine::Routine BattleAI::DelayActionUntilUnpaused(std::shared_ptr<ActionParams> action,
                                                   engine::Ref<BattleEntityController> caster) {
    while (PauseAction) co_await engine::NextFrame();
    // A caster gone while the pause held has nothing to hand over.
    if (!caster.Get()) co_return;
    if (ActionParamsPrepared) ActionParamsPrepared(std::move(action));
}

}  // namespace Kestrune
