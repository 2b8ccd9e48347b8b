/*
 * Makes the player's choice without input: a started selection waits out the delay, asks the
 * BattleAI for an action, resets its flags to a player's and raises it. A single routine handle is
 * shared, so a new start replaces the pending choice, and an abort counts only for the combatant
 * now being chosen for.
 */
#include "battle/AutoPlayerSelection.h"

#include "battle/ActionParams.h"
#include "battle/BattleAI.h"
#include "battle/BattleEntityController.h"

namespace Kestrune {

void AutoPlayerSelection::Initialize(BattleArenaResource&) {}

void AutoPlayerSelection::StartEntitySelectionSequence(BattleEntityController& combatant) {
    combatant.SpawnTurnCircle(false);
    StopRoutine(choosing_);
    choosingFor_ = &combatant;
    choosing_ = StartRoutine(Choose(engine::Ref<BattleEntityController>(&combatant)));
}

void AutoPlayerSelection::AbortSelectionSequence(IBattleCombatant& combatant) {
    if (choosingFor_ != &combatant) return;
    StopRoutine(choosing_);
    choosingFor_ = nullptr;
}

void AutoPlayerSelection::Cleanup() {
    StopRoutine(choosing_);
    choosingFor_ = nullptr;
}

engine::Routine AutoPlayerSelection::Choose(engine::Ref<BattleEntityController> combatant) {
    co_await engine::WaitSeconds(choiceDelay);
    choosingFor_ = nullptr;
    // The body may have gone or died during the wait, so it is looked up only now; the selection
    // then ends without raising anything.
    BattleEntityController* caster = combatant.Get();
    BattleAI* ai = chooser.Get();
    if (!caster || caster->Dead() || !ai) co_return;
    std::shared_ptr<ActionParams> action = ai->ChooseAction(*caster);
    if (!action) co_return;
    action->DamageModifier = 1;
    action->canPlayQTEs = true;
    action->canAnimateBattleCamera = true;
    action->isPlayerAction = true;
    selectionFinished_.Raise(action);
}

}  // namespace Kestrune
