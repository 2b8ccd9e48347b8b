#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/ports/InterfaceRef.h"

namespace Kestrune {

class ActionExecutionHandler;
class ActionParams;
class BattleAI;
class BattleArenaResource;
class BattleEntityController;
class BattleEntityTeam;
class IBattleCombatant;
class IPlayerActionSelection;

// The turn engine. Each side's one attack timer passes from member to member in list order while both
// sides count at once; a member whose timer runs out chooses (team 0 through the player's action
// selection, team 1 through `BattleAI` after AI_ACTION_DELAY), the action queue plays the choice with
// every timer paused, and the caster's side then starts its next member. The battle ends when a side
// is empty, or by `EndBattle`: `BattleCompleted` carries the winning side.
//
// How to drive one: spawn both sides on the arena (`BattleArenaResource::SpawnBattleEntitiesToTeams`),
// let the bodies take their first frame, then `StartBattle()`. Every wire `StartBattle` makes is
// undone by `EndBattle`, so the next battle starts clean.
//
// Mends: every way a battle ends clears its actions. An escape or a bought win drops them at once,
// the running one included, so no blow lands and no card is spent after the end; a kill lets the
// deciding blow play out and drops the waiting ones, and the rest goes when that blow ends. A new
// battle starts with an empty queue. A caster killed during its own action (a poison tick) leaves
// its side's rotation where the kill put it: the follower is timed with a fresh countdown.
class TurnBasedBattleController : public engine::Component {
public:
    engine::Ref<BattleArenaResource> battleArenaResource;
    engine::Ref<ActionExecutionHandler> actionExecutionHandler;
    InterfaceRef<IPlayerActionSelection> playerAbilitySelectionHandler;
    engine::Ref<BattleAI> battleAI;
    int winningTeamIndex = -1;

    static constexpr const char* INSTANT_EFFECTS_LOG =
        "The battle has no effects service: every ability's effect lands at its cast frame, unseen";

    engine::Event<TurnBasedBattleController, int> BattleCompleted;
    engine::Event<TurnBasedBattleController> PlayerTurnReady;
    engine::Event<TurnBasedBattleController> ShowAutoWinButton;
    engine::Event<TurnBasedBattleController> HideAutoWinButton;
    engine::Event<TurnBasedBattleController> ShowEscapeButton;
    engine::Event<TurnBasedBattleController> HideEscapeButton;

    bool BattleRunning() const { return running_; }

    void StartBattle();
    // Ends the battle at once: with members on both sides team 1 wins (an escape), unless `forceWin`,
    // which makes team 0 the winner and strikes every opponent, shielded or not, for its whole health.
    void EndBattle(bool forceWin);
    // The Battle state's pause and the battle tutorial hold the opponent's actions back.
    void ToggleAIActionPause(bool pause);
    void StartNextEntityTimer(BattleEntityTeam& team);
    // The player's selection and the queue are cleared, every combatant drops its running action
    // and its poison, and the finished actions no longer reach the turns.
    void CleanUpActions();

    void OnDestroy() override;

private:
    void Initialize();
    void PerformActionsForNextTurn(const std::shared_ptr<ActionParams>& finished);
    void CheckEndOfBattle();
    void RaisePlayerTurnReady();
    void StartAISelectionSequenceAfterDelay(BattleEntityController& combatant);
    engine::Routine AISelectionAfterDelay(engine::Ref<BattleEntityController> combatant);

    bool running_ = false;
    bool effectsFallbackLogged_ = false;
    // What one battle wires; dropped whole at its end.
    std::vector<engine::Connection> battleWiring_;
    std::vector<engine::Connection> abortWiring_;
    engine::Connection executionFinished_;
    std::vector<engine::RoutineHandle> aiSelections_;
};

}  // namespace Kestrune
