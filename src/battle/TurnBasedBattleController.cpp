/*
 * Runs a battle as a loop of events: a side's ready member leads to a choice, the choice goes into
 * the action queue, and the queue's finished signal comes back to start that side's next timer.
 * `StartBattle` cleans up, wires the parts and starts the timing; `EndBattle` cuts the wires and
 * announces the winner. `running_` guards both the end and the delayed AI choices, so one battle
 * is completed once. The subscription to finished actions is kept apart from the others because it
 * has to outlast `EndBattle` when a deciding blow is still playing.
 */
#include "battle/TurnBasedBattleController.h"

#include "battle/ActionExecutionHandler.h"
#include "battle/ActionParams.h"
#include "battle/BattleAI.h"
#include "battle/BattleAbility.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityController.h"
#include "battle/IPlayerActionSelection.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIRoot.h"

namespace Kestrune {

void TurnBasedBattleController::OnDestroy() {
    battleWiring_.clear();
    abortWiring_.clear();
    executionFinished_.Disconnect();
}

// Wires one battle. The arena and the queue are used unchecked because `StartBattle` has already
// refused to go on without them; the player's selection and the AI may be missing, and their wires
// are then left out.
void TurnBasedBattleController::Initialize() {
    BattleArenaResource& arena = *battleArenaResource.Get();
    ActionExecutionHandler* queue = actionExecutionHandler.Get();
    IPlayerActionSelection* player = playerAbilitySelectionHandler.Get();
    BattleAI* ai = battleAI.Get();
    queue->Initialize(arena);
    if (player) {
        player->Initialize(arena);
        battleWiring_.push_back(
            player->SelectionFinished().Subscribe([queue](std::shared_ptr<ActionParams> action) {
                queue->QueueActionSequence(std::move(action));
            }));
    }
    battleWiring_.push_back(arena.Team(0).EntityTurnReady.Subscribe([this](IBattleCombatant& combatant) {
        auto* controller = dynamic_cast<BattleEntityController*>(&combatant);
        if (!controller) return;
        if (IPlayerActionSelection* selection = playerAbilitySelectionHandler.Get())
            selection->StartEntitySelectionSequence(*controller);
        // Raised even when there is no selection handler, so listeners hear of each turn of a team
        // 0 controller.
        RaisePlayerTurnReady();
    }));
    battleWiring_.push_back(arena.Team(1).EntityTurnReady.Subscribe([this](IBattleCombatant& combatant) {
        if (auto* controller = dynamic_cast<BattleEntityController*>(&combatant))
            StartAISelectionSequenceAfterDelay(*controller);
    }));
    for (int index = 0; index < 2; ++index)
        battleWiring_.push_back(
            arena.Team(index).EntityRemoved.Subscribe([this](IBattleCombatant&) { CheckEndOfBattle(); }));
    // This is a plain callback, not a connection, so clearing `battleWiring_` does not remove it;
    // `EndBattle` resets it by hand.
    if (ai)
        ai->ActionParamsPrepared = [queue](std::shared_ptr<ActionParams> action) {
            queue->QueueActionSequence(std::move(action));
        };
    // Held outside `battleWiring_`: after a kill `EndBattle` clears that list, yet the end of the
    // deciding blow must still reach `PerformActionsForNextTurn` for the final cleanup.
    // `CleanUpActions` disconnects it.
    executionFinished_ = queue->ExecutionFinished.Subscribe(
        [this](std::shared_ptr<ActionParams> finished) { PerformActionsForNextTurn(finished); });
    battleWiring_.push_back(queue->HideAutoWinButton.Subscribe([this] { HideAutoWinButton.Raise(); }));
    battleWiring_.push_back(queue->HideEscapeButton.Subscribe([this] { HideEscapeButton.Raise(); }));
}

void TurnBasedBattleController::StartBattle() {
    BattleArenaResource* arena = battleArenaResource.Get();
    ActionExecutionHandler* queue = actionExecutionHandler.Get();
    if (!arena || !queue) {
        engine::Log::Error("A battle cannot start without its arena and action queue");
        return;
    }
    // Starting over a running battle first completes the old one, with its own `BattleCompleted`,
    // before any state is reset. The cleanup that follows must stay ahead of `Initialize`, since
    // it disconnects `executionFinished_`, which `Initialize` connects anew.
    if (running_) EndBattle(false);
    // Whatever an earlier battle left queued would hold this one's first action back.
    CleanUpActions();
    battleWiring_.clear();
    abortWiring_.clear();
    // -1 stands for no winner yet; `EndBattle` overwrites it only for a side that still has
    // members.
    winningTeamIndex = -1;
    running_ = true;
    // A battle a player watches (a scene with a UI root) needs its effects; a headless one does not.
    if (!BattleAbility::EffectsInstalled() && !effectsFallbackLogged_ &&
        Owner().OwnerEngine().FindObjectOfType<engine::ui::UIRoot>(true)) {
        effectsFallbackLogged_ = true;
        engine::Log::Warning(INSTANT_EFFECTS_LOG);
    }
    Initialize();
    for (int index = 0; index < 2; ++index) {
        BattleEntityTeam& team = arena->Team(index);
        // A removed combatant may be choosing or have an action in the queue, so both are told to
        // drop it.
        abortWiring_.push_back(team.EntityRemoved.Subscribe([this, queue](IBattleCombatant& removed) {
            if (IPlayerActionSelection* selection = playerAbilitySelectionHandler.Get())
                selection->AbortSelectionSequence(removed);
            queue->AbortEntityAction(removed);
        }));
    }
    // Both sides wired before either counts, so a side emptied by the first removal is seen.
    for (int index = 0; index < 2; ++index) {
        BattleEntityTeam& team = arena->Team(index);
        team.StartEntityTiming();
        arena->AddTeamToEntityList(team);
    }
    if (BattleAI* ai = battleAI.Get()) ai->Initialize(*arena);
    // A side that was empty from the start ends the battle at once.
    CheckEndOfBattle();
}

// Runs after each finished action and hands the turn on within one side. It stops early when the
// battle is decided, when it no longer runs, or when the caster fell during its own action.
void TurnBasedBattleController::PerformActionsForNextTurn(const std::shared_ptr<ActionParams>& finished) {
    BattleArenaResource* arena = battleArenaResource.Get();
    if (!arena) return;
    // Tested before `running_`, because the kill has already made `EndBattle` reset that flag by
    // the time the blow finishes. With the two checks swapped, the last cleanup would be skipped.
    if (arena->IsATeamDead()) {
        CleanUpActions();
        return;
    }
    if (!running_) return;
    if (BattleData::IsQuestBattle() && arena->PlayersTeamLosing()) ShowAutoWinButton.Raise();
    auto* caster = finished ? dynamic_cast<BattleEntityController*>(finished->caster) : nullptr;
    const bool casterStands = caster && !IBattleCombatant::IsGone(caster) && caster->CurrentHealth() > 0;
    if (casterStands && caster->IsPlayerTeam()) ShowEscapeButton.Raise();
    // A caster killed during its own action already handed the countdown on to its follower.
    if (caster && !casterStands) return;
    // The action's own team decides when it is set, and the caster's side is the fallback. An
    // action without a team whose caster is on the player's team gives 0; with neither team nor
    // caster the result is 1.
    const int team = finished && finished->team ? (finished->team == &arena->Team(0) ? 0 : 1)
                                                : (caster && caster->IsPlayerTeam() ? 0 : 1);
    StartNextEntityTimer(arena->Team(team));
}

void TurnBasedBattleController::StartNextEntityTimer(BattleEntityTeam& team) {
    team.StartNextEntityTimer();
}

// Called for each removal and once at the start. The `running_` test keeps removals after the end
// from completing the battle twice.
void TurnBasedBattleController::CheckEndOfBattle() {
    BattleArenaResource* arena = battleArenaResource.Get();
    if (running_ && arena && arena->IsATeamDead()) EndBattle(false);
}

void TurnBasedBattleController::CleanUpActions() {
    if (IPlayerActionSelection* selection = playerAbilitySelectionHandler.Get()) selection->Cleanup();
    if (ActionExecutionHandler* queue = actionExecutionHandler.Get()) queue->Cleanup();
    executionFinished_.Disconnect();
    if (BattleArenaResource* arena = battleArenaResource.Get())
        for (int index = 0; index < 2; ++index)
            for (IBattleCombatant* member : arena->Team(index).LivingMembers()) {
                // Members that are not a `BattleEntityController` have nothing to abandon here and
                // are passed over.
                auto* controller = dynamic_cast<BattleEntityController*>(member);
                if (!controller) continue;
                controller->AbandonAction();
                controller->ClearPoison();
            }
}

void TurnBasedBattleController::EndBattle(bool forceWin) {
    BattleArenaResource* arena = battleArenaResource.Get();
    if (!running_ || !arena) return;
    // Cleared before anything else, so a nested `EndBattle` or `CheckEndOfBattle` returns at its
    // guard.
    running_ = false;
    for (int index = 0; index < 2; ++index) {
        BattleEntityTeam& team = arena->Team(index);
        // The last side with members wins. With 3 and 2 standing the index becomes 0, then 1, so
        // team 1 wins; with 3 and 0 it stays 0. If both are empty it keeps the -1 from
        // `StartBattle`.
        if (team.cEntities() > 0) winningTeamIndex = index;
        team.PauseAllEntityTiming(false);
    }
    abortWiring_.clear();
    battleWiring_.clear();
    if (BattleAI* ai = battleAI.Get()) ai->ActionParamsPrepared = nullptr;
    // Stops AI choices still waiting out their delay, so they cannot prepare an action for a
    // battle that is over.
    for (auto& selection : aiSelections_) StopRoutine(selection);
    aiSelections_.clear();
    // Asked before the forced blows below, so a bought win with both sides standing takes the
    // cleanup branch instead of waiting for a blow to finish.
    if (arena->IsATeamDead()) {
        // Decided by a blow that is still playing: it ends by itself, then PerformActionsForNextTurn
        // clears the rest. Nothing queued after it may play.
        if (ActionExecutionHandler* queue = actionExecutionHandler.Get()) queue->DropWaitingActions();
    } else {
        // An escape or a bought win: nothing chosen lands after the end.
        CleanUpActions();
    }
    // Runs after the wires are cut: the removals these blows cause reach neither the abort
    // handlers nor `CheckEndOfBattle`.
    if (forceWin) {
        winningTeamIndex = 0;
        // A bought win leaves no opponent standing: a shield does not turn this blow away.
        for (IBattleCombatant* opponent : arena->Team(1).LivingMembers()) {
            if (auto* controller = dynamic_cast<BattleEntityController*>(opponent)) controller->ClearShield();
            opponent->ApplyDamage(opponent->CurrentHealth());
        }
    }
    // Raised last, when the winner is final and `BattleRunning()` is already false for the
    // listeners.
    BattleCompleted.Raise(winningTeamIndex);
}

void TurnBasedBattleController::ToggleAIActionPause(bool pause) {
    if (BattleAI* ai = battleAI.Get()) ai->PauseAction = pause;
}

void TurnBasedBattleController::RaisePlayerTurnReady() {
    PlayerTurnReady.Raise();
}

void TurnBasedBattleController::StartAISelectionSequenceAfterDelay(BattleEntityController& combatant) {
    combatant.SpawnTurnCircle(true);
    // Forgets the finished routines first, so the list does not grow with every turn of a long
    // battle.
    std::erase_if(aiSelections_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    aiSelections_.push_back(
        StartRoutine(AISelectionAfterDelay(engine::Ref<BattleEntityController>(&combatant))));
}

// Takes a `Ref` rather than a plain reference because the combatant can be gone after the wait.
// Everything is looked up again then, since the battle may also have ended meanwhile.
engine::Routine TurnBasedBattleController::AISelectionAfterDelay(
    engine::Ref<BattleEntityController> combatant) {
    co_await engine::WaitSeconds(BattleAI::AI_ACTION_DELAY);
    BattleEntityController* caster = combatant.Get();
    BattleAI* ai = battleAI.Get();
    if (!caster || caster->Dead() || !ai || !running_) co_return;
    ai->PrepareAbilityAttackParams(*caster);
}

}  // namespace Kestrune
