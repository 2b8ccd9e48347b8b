#pragma once

#include <string>
#include <vector>

#include "app/State.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "core/time/GemSpendEventArgs.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestBank.h"
#include "ui/ports/IBattleCameraSource.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class AbilitySelectionUI;
class Area;
class AreaPreyActivityController;
class BattleArenaResource;
class BattleCamera;
class BattleOverlayManager;
class BattleSelectionHandler;
class BattleTransitionUI;
class BattleUIManager;
class CharacterSelectUI;
class CurrencyPackPopup;
class EnergyContainer;
class ProgressQuestController;
class RewardScreenController;
class TurnBasedBattleController;

// The game state Battle: it turns the hand-over record into a fight. An opening fade, the arena
// placed and both sides spawned, the player's pick of more wolves and their energy, the turn engine
// started, escape and (in a quest battle) a win bought with gems; when a side has won, the winner
// camera, the victory screen or the defeat fade, and back to Normal. A win is recorded in the frame it
// is decided (with a bought win's gems): the chest bar's count, the chest into a slot or the waiting
// queue, the quests and the limited-time event; the victory screen only shows it.
// Every way out of a battle puts the time scale and the battle's pause back.
class BattleState : public State, public IBattleCameraSource {
public:
    // Editor data.
    engine::Ref<TurnBasedBattleController> turnBasedBattleController;
    engine::Ref<BattleArenaResource> battleArenaResource;
    engine::Ref<BattleSelectionHandler> battleSelectionHandler;
    engine::Ref<CharacterSelectUI> battleTeamSelectionUI;
    engine::Ref<BattleUIManager> battleUIManager;
    engine::Ref<BattleOverlayManager> battleOverlayManager;
    engine::Ref<Kestrune::BattleCamera> battleCamera;
    engine::Ref<RewardScreenController> rewardScreen;
    engine::Ref<ProgressQuestController> progressQuestController;
    engine::Ref<Area> areaData;
    engine::Ref<AreaPreyActivityController> areaPreyActivityController;
    engine::Ref<AbilitySelectionUI> abilitySelectionUI;
    engine::Ref<EnergyContainer> energyContainer;
    engine::Ref<CurrencyPackPopup> currencyPackPopup;
    engine::Ref<engine::GameObject> uiRoot;
    std::string transitionTemplate = "BattleTransition";
    std::string battleDefeatTransition = "BattleDefeatTransition";
    StationaryCamOffsets playerWinCamOffsets;
    StationaryCamOffsets enemyWinCamOffsets;

    float timeToPlayerWinCamera = 4;
    float timeToPlayerFinalTransition = 8;
    float timeToEnemyWinCamera = 1;
    float timeToEnemyFinalTransition = 3;
    static constexpr float UNPAUSE_DELAY = 1;
    static constexpr float CELEBRATION_DELAY = 1.7f;
    static constexpr float WIN_CAMERA_LERP_SPEED = 3;

    bool battleHasStarted = false;
    bool teamPausedState[2] = {false, false};
    bool gemsPurchased = false;
    int energyCostForBattle = 0;

    engine::Event<BattleState> BattleStarted;
    engine::Event<BattleState, BattleState&, const GemSpendEventArgs&> AutoWinBought;

    // The stage of the battle, for the screen and the tests.
    enum class Stage { Idle, Opening, PreBattle, Fighting, Paused, Ending };
    Stage CurrentStage() const { return stage_; }

    void StartState(StateNames previousState) override;
    void OnEnd() override;
    void OnDestroy() override;

    // IBattleCameraSource
    engine::Component* BattleCamera() const override;

    void EscapeFromBattle();
    void AutoWinBattle();
    void FeedCharacterFromBattle();
    void PauseBattle();
    void UnpauseBattleDelayed();
    // The gem popup closed; a purchase made there is noted with GemsPurchased first.
    void CurrencyPackHidden();
    void GemsPurchased() { gemsPurchased = true; }
    void UpdateEnergyCost(int numberOfWolves);

    static int EnergyCostForWolves(int numberOfWolves);

private:
    void ShowBattleScreen();
    void SetUpPreBattleUI(bool canSelectTeam);
    void ClosePreBattleUI();
    void StartBattle();
    void CleanUpPreBattle();
    void EndBattle(int winner);
    void PlayWinnerCamera(int winner);
    void ShowPostBattleScreen(int winner);
    void RecordWin();
    void ReturnToNormalState();
    void UnpauseBattle();
    void RestoreTime();
    void ToggleBattleCamera(bool on);
    void DisconnectBattle();

    Stage stage_ = Stage::Idle;
    std::vector<engine::Connection> preBattle_;
    std::vector<engine::Connection> battle_;
    std::vector<engine::Connection> popup_;
    engine::Connection transition_;
    engine::Connection startPressed_;
    engine::Connection postBattleExited_;
    std::vector<engine::RoutineHandle> timers_;
    bool paused_ = false;
    ChestBank::BattleWin win_;
};

}  // namespace Kestrune
