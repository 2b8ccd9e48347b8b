/*
 * Plays a howl on the caster and, when the howl spawned by SpawnEffect calls back, has the caster
 * and some living members of its side each perform a claw blow of their own. Only the caster's
 * blow is waited for: its completion leads to ReplaceActionParams, which gives the caster the
 * group action back and completes this ability.
 */
#include "battle/LeaderAbility.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "battle/IBattleTeam.h"
#include "battle/MeleeAttackAbility.h"

namespace Kestrune {

void LeaderAbility::Execute(const std::shared_ptr<ActionParams>& action) {
    BattleAbility::Execute(action);
    if (!action || !action->caster) return;
    // The callback is empty because this howl is only for show; the strikes hang on the howl that
    // SpawnEffect spawns.
    Effects().SpawnPinned(ParticleEffects::LeaderHowl, *action->caster, std::nullopt, false, std::nullopt,
                          [](engine::ParticleSystem*) {});
}

void LeaderAbility::SpawnEffect() {
    BattleAbility::SpawnEffect();
    auto action = Action();
    if (!action) return;
    Effects().SpawnPinned(
        ParticleEffects::LeaderHowl, *action->caster, std::nullopt, false, std::nullopt,
        Guarded<LeaderAbility>([](LeaderAbility& self, engine::ParticleSystem*) { self.AttackTarget(); }));
}

void LeaderAbility::AttackTarget() {
    auto action = Action();
    if (!action) return;
    IBattleCombatant& leader = *action->caster;
    leader.DesubscribeAbilityComplete();

    // Without a team the list is empty, and the insert below makes the leader the only striker.
    std::vector<IBattleCombatant*> side =
        action->team ? action->team->LivingMembers() : std::vector<IBattleCombatant*>{};
    // A leader missing from its side's list still strikes, or the action would never end.
    if (std::find(side.begin(), side.end(), &leader) == side.end()) side.insert(side.begin(), &leader);

    // An ability the leader does not own counts as level 1.
    const int level = std::clamp(leader.BattleEntityData().AbilitySet().GetAbilityLevel(Data().AbilityKey()),
                                 1, static_cast<int>(NUM_OF_ALLIES.size()));
    // The leader is in the list by now, so this cannot go below zero. At level 3 the table gives
    // 2, but a side of two leaves min(2, 2 - 1) = 1 ally, and a leader alone gets 0.
    int allowance =
        std::min(NUM_OF_ALLIES[static_cast<std::size_t>(level - 1)], static_cast<int>(side.size()) - 1);

    for (IBattleCombatant* member : side) {
        if (!member) continue;
        const bool own = member == &leader;
        if (!own) {
            // Skips instead of stopping, since the leader may stand later in the list and must
            // still strike.
            if (allowance <= 0) continue;
            --allowance;
        }
        // Each striker gets its own ability object, with this ability's name and damage range but
        // the claw's key and effect.
        auto blow = std::make_shared<MeleeAttackAbility>(
            Ability(AbilityClass::Melee, Data().Name(), Data().BaseDamageRange(), false, "attack2", false,
                    Abilities::ClawAttack, ParticleEffects::ClawAttack));
        // Subscribed before PerformAction, so a completion raised within that call is not missed.
        if (own) {
            ownBlow_ = blow->AbilityComplete.Subscribe(
                Guarded<LeaderAbility>([](LeaderAbility& self) { self.ReplaceActionParams(); }));
        }
        auto memberAction = std::make_shared<ActionParams>();
        memberAction->caster = member;
        memberAction->targets = action->targets;
        memberAction->team = action->team;
        memberAction->ability = blow;
        memberAction->DamageModifier = action->DamageModifier;
        memberAction->canPlayQTEs = false;
        memberAction->canAnimateBattleCamera = false;
        memberAction->isPlayerAction = true;
        member->PerformAction(memberAction);
    }
}

void LeaderAbility::ReplaceActionParams() {
    // Disconnecting first lets the leader's blow end the group action only once.
    ownBlow_.Disconnect();
    auto action = Action();
    if (!action) return;
    action->caster->ReplaceActionParams(action);
    RaiseAbilityComplete();
}

}  // namespace Kestrune
