/*
 * Runs a battle as a chain of stages held in `stage_`: StartState opens under a cover,
 * ShowBattleScreen places and fills the arena, SetUpPreBattleUI waits for the start button,
 * StartBattle hands over to the turn engine, and its BattleCompleted event comes back to
 * EndBattle, whose timers lead through the winner camera to ReturnToNormalState. Subscriptions are
 * grouped by the phase they serve (`preBattle_`, `battle_`, `popup_`) and dropped together.
 * StartBattle, AutoWinBattle, PauseBattle and UnpauseBattle check `stage_` before acting, so a
 * late press or timer does nothing. RestoreTime is the shared way out of a pause.
 */
#include "app/BattleState.h"

#include <algorithm>

#include "app/BattleSelectionHandler.h"
#include "app/StateMachine.h"
#include "battle/AbilitySelectionUI.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleCamera.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityTeam.h"
#include "battle/BattleOverlayManager.h"
#include "battle/BattleTransitionUI.h"
#include "battle/BattleUIManager.h"
#include "battle/BattleUtilities.h"
#include "battle/EntitySpawnPoint.h"
#include "battle/IPlayerActionSelection.h"
#include "battle/TurnBasedBattleController.h"
#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/HabitatController.h"
#include "habitats/PanelSelectedEventArgs.h"
#include "progression/quests/QuestReports.h"
#include "progression/rewards/RewardScreenController.h"
#include "services/store/CurrencyPackPopup.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/ports/IFollowTextDisplayer.h"
#include "ui/ports/IUIOverlayDisplayer.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"
#include "wolves/roster/ITimedEventHooks.h"
#include "world/Area.h"
#include "world/AreaPreyActivityController.h"

namespace Kestrune {

namespace {

// The registered one while its object is active: a switched-off displayer is left as it is.
template <class T>
T* ActiveService() {
    T* service = engine::Service<T>::Find();
    // Casts sideways from the port interface to the component that implements it, so T needs a
    // virtual function. A missing service, or one that is not a component, ends up as null.
    auto* component = dynamic_cast<engine::Component*>(service);
    return component && component->Owner().ActiveInHierarchy() ? service : nullptr;
}

// StartState hides the labels and overlays and OnEnd shows them again. Both calls go through
// ActiveService, so a displayer whose object is inactive at that moment is not called.
void ShowWorldWidgets(bool show) {
    if (auto* labels = ActiveService<IFollowTextDisplayer>()) {
        if (show)
            labels->ShowTextDisplays();
        else
            labels->HideTextDisplays();
    }
    if (auto* overlays = ActiveService<IUIOverlayDisplayer>()) {
        if (show)
            overlays->ShowUIOverlays();
        else
            overlays->HideUIOverlays();
    }
}

// Falls back to level 1 without a hub or an XP bank, so the gem price and the chest requirement
// can still be looked up.
int PlayerLevel() {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* xp = hub ? hub->GetPlayerXpBank() : nullptr;
    return xp ? xp->PlayerLevel() : 1;
}

}  // namespace

int BattleState::EnergyCostForWolves(int numberOfWolves) {
    // The price per wolf is the one listed for `PreyType::Null`, or 30 when there is none. With
    // that fallback three wolves cost 90, and zero wolves cost 0, which StartBattle treats as a
    // free battle.
    return numberOfWolves * DifficultyCurves::GetEnergyCostToHunt(PreyType::Null).value_or(30);
}

// Inside this class the method's name hides the camera class of the same name, which is why other
// members write `Kestrune::BattleCamera`.
engine::Component* BattleState::BattleCamera() const {
    return battleCamera.Get();
}

// ---- Opening ----------------------------------------------------------------------------------

void BattleState::StartState(StateNames previousState) {
    State::StartState(previousState);
    stage_ = Stage::Opening;
    if (!areaData) areaData = Owner().OwnerEngine().FindObjectOfType<Area>();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find()) ui->HideCurrentView(false);
    if (AreaPreyActivityController* activity = areaPreyActivityController.Get())
        activity->TogglePreyActivity(false);
    ShowWorldWidgets(false);

    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayMusic(sound->preBattleMusic, true, 1);
    engine::GameObject* cover = engine::Prefabs::Instantiate(transitionTemplate, uiRoot.Get());
    auto* transition = cover ? cover->GetComponent<BattleTransitionUI>() : nullptr;
    // Without a cover there is no event to wait for, so the battle screen is set up at once
    // instead of leaving the state stuck in Opening.
    if (!transition) {
        engine::Log::Error("BattleState: the opening transition " + transitionTemplate + " is missing");
        ShowBattleScreen();
        return;
    }
    // The scene is swapped only when the cover hides everything. The handler disconnects itself
    // first, so the setup runs once per opening.
    transition_ = transition->OnBattleTransitionFullVisible.Subscribe([this] {
        transition_.Disconnect();
        ShowBattleScreen();
    });
}

void BattleState::ToggleBattleCamera(bool on) {
    if (Kestrune::BattleCamera* camera = battleCamera.Get()) camera->Owner().SetActive(on);
}

void BattleState::ShowBattleScreen() {
    ToggleBattleCamera(true);
    BattleArenaResource* arena = battleArenaResource.Get();
    if (!arena) {
        engine::Log::Error("BattleState: no arena to fight in");
        ReturnToNormalState();
        return;
    }
    // The arena is moved before the teams are spawned, so spawning works from its final place.
    // With no area, or no node for this battle area, it stays where it stands.
    if (Area* area = areaData.Get())
        if (engine::GameObject* placement =
                Area::NodeOf(area->battleArenaOrientationTransforms, BattleData::BattleArea())) {
            arena->OwnerTransform().SetPosition(placement->transform.Position());
            arena->OwnerTransform().SetRotation(placement->transform.Rotation());
        }
    // Team 0 is the player's side and team 1 the opponents'. The same numbers come back as the
    // winner in EndBattle, where 0 means the player won.
    arena->SpawnBattleEntitiesToTeams(BattleData::BattleTeam1Data(), 0);
    arena->SpawnBattleEntitiesToTeams(BattleData::BattleTeam2Data(), 1);
    if (Kestrune::BattleCamera* camera = battleCamera.Get()) camera->MoveCameraToBattlePosition(true);
    SetUpPreBattleUI(BattleData::CanSelectTeam());
}

// ---- Pre-battle -------------------------------------------------------------------------------

void BattleState::SetUpPreBattleUI(bool canSelectTeam) {
    stage_ = Stage::PreBattle;
    CharacterSelectUI* picker = battleTeamSelectionUI.Get();
    BattleSelectionHandler* selection = battleSelectionHandler.Get();
    BattleArenaResource* arena = battleArenaResource.Get();
    if (canSelectTeam && picker && selection && arena) {
        picker->Show();
        picker->SpawnCharacterPanels();
        // Locked wolves are selected before PanelSelected is subscribed below, so these selections
        // do not reach ToggleSelectedEntity, which would spawn a body for each and raise the
        // energy cost.
        for (const auto& locked : BattleData::LockedCharacters()) {
            if (!locked) continue;
            picker->SelectCharacter(*locked, true);
            picker->LockSelectCharacterPanel(*locked);
        }
        preBattle_.push_back(picker->PanelSelected.Subscribe(
            [selection](CharacterSelectUI& sender, const PanelSelectedEventArgs& args) {
                selection->ToggleSelectedEntity(sender, args);
            }));
        preBattle_.push_back(arena->LeftTeamFull.Subscribe([picker] { picker->DisallowNewSelections(); }));
        preBattle_.push_back(
            arena->LeftTeamNoLongerFull.Subscribe([picker] { picker->AllowNewSelections(); }));
        // Closes the loop of a pick: the panel event reaches the selection handler, which
        // announces the head count, and that sets the new price. For example, one picked wolf
        // announces 2, which costs 60 at the fallback price.
        preBattle_.push_back(
            selection->NumberSelectedChanged.Subscribe([this](int wolves) { UpdateEnergyCost(wolves); }));
        UpdateEnergyCost(1);
    } else {
        // A battle with a fixed team costs nothing. If the team may be chosen but the picker, the
        // selection handler or the arena is missing, the player's own wolf is still charged for.
        UpdateEnergyCost(canSelectTeam ? 1 : 0);
    }
    if (BattleUIManager* buttons = battleUIManager.Get()) {
        buttons->ToggleStartButton(true);
        // Kept apart from `preBattle_` in its own connection; ClosePreBattleUI drops both.
        startPressed_ = buttons->BattleButtonPressed.Subscribe([this] { StartBattle(); });
        preBattle_.push_back(battleOverlayManager
                                 ? battleOverlayManager->FeedRequested.Subscribe(
                                       [buttons](const std::shared_ptr<CharacterEntity>& wolf) {
                                           buttons->ShowFeedDialog(wolf);
                                       })
                                 : engine::Connection{});
    }
}

void BattleState::UpdateEnergyCost(int numberOfWolves) {
    energyCostForBattle = EnergyCostForWolves(numberOfWolves);
    if (BattleUIManager* buttons = battleUIManager.Get()) buttons->UpdateEnergyCost(energyCostForBattle);
}

// Shared by starting and by leaving. The subscriptions go first, so nothing raised while the panel
// closes can reach the selection handler and take wolves out of the team. Clearing the selection
// only forgets the picks.
void BattleState::ClosePreBattleUI() {
    preBattle_.clear();
    startPressed_.Disconnect();
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->DeactivateUpgradeButtons();
    if (BattleUIManager* buttons = battleUIManager.Get()) {
        buttons->ToggleStartButton(false);
        buttons->HideFeedDialog();
    }
    if (BattleSelectionHandler* selection = battleSelectionHandler.Get()) selection->ClearSelectedEntities();
    if (CharacterSelectUI* picker = battleTeamSelectionUI.Get()) picker->Hide();
}

// ---- The fight --------------------------------------------------------------------------------

void BattleState::StartBattle() {
    // A second press finds the stage already changed to Fighting and returns, so energy is not
    // spent twice.
    if (stage_ != Stage::PreBattle) return;
    if (energyCostForBattle > 0) {
        EnergyContainer* energy = energyContainer.Get();
        // The energy container shows its refill offer itself.
        if (!energy || !energy->UseEnergyBattle(energyCostForBattle)) {
            // The stage is still PreBattle here, so this takes the pre-battle branch: the panels
            // close and the game returns to Normal. A missing energy container is treated like a
            // lack of energy.
            EscapeFromBattle();
            return;
        }
    }
    TurnBasedBattleController* turns = turnBasedBattleController.Get();
    BattleUIManager* buttons = battleUIManager.Get();
    // The button events are connected before the turn engine starts, so one raised during its
    // start is not missed. They live in `battle_`, which the ClosePreBattleUI call below does not
    // touch.
    if (turns && buttons) {
        battle_.push_back(turns->ShowAutoWinButton.Subscribe([buttons] { buttons->ShowAutoWinButton(); }));
        battle_.push_back(turns->HideAutoWinButton.Subscribe([buttons] { buttons->HideAutoWinButton(); }));
        battle_.push_back(turns->ShowEscapeButton.Subscribe([buttons] { buttons->ShowEscapeButton(); }));
        battle_.push_back(turns->HideEscapeButton.Subscribe([buttons] { buttons->HideEscapeButton(); }));
    }
    ClosePreBattleUI();
    if (!turns) {
        engine::Log::Error("BattleState: no turn engine");
        ReturnToNormalState();
        return;
    }
    // Connected before `turns->StartBattle()` for the same reason: a battle decided during the
    // start still reaches EndBattle.
    battle_.push_back(turns->BattleCompleted.Subscribe([this](int winner) { EndBattle(winner); }));
    stage_ = Stage::Fighting;
    turns->StartBattle();
    battleHasStarted = true;
    BattleStarted.Raise();
}

// Leaving a running fight counts as a loss and goes through the turn engine and the defeat screen;
// leaving before the start goes straight back to Normal. In the other stages the call does
// nothing.
void BattleState::EscapeFromBattle() {
    if (stage_ == Stage::Fighting || stage_ == Stage::Paused) {
        // With both sides standing the opponents win: the loss follows.
        RestoreTime();
        if (TurnBasedBattleController* turns = turnBasedBattleController.Get()) turns->EndBattle(false);
        if (BattleUIManager* buttons = battleUIManager.Get()) buttons->HideEscapeButton();
    } else if (stage_ == Stage::PreBattle) {
        CleanUpPreBattle();
        ReturnToNormalState();
    }
}

void BattleState::CleanUpPreBattle() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayBackButton();
    // BattleCompleted is subscribed only in StartBattle, so ending the turn engine here does not
    // lead to EndBattle, and no loss is played out for a battle that never began.
    if (TurnBasedBattleController* turns = turnBasedBattleController.Get()) turns->EndBattle(false);
    ClosePreBattleUI();
}

void BattleState::FeedCharacterFromBattle() {
    // Read before the clean-up, which closes the feed dialog. The shared pointer keeps the wolf's
    // record alive until the habitat view is asked to go to it, after the return to Normal.
    std::shared_ptr<CharacterEntity> wolf = battleUIManager ? battleUIManager->currentWolfToUpgrade : nullptr;
    CleanUpPreBattle();
    if (BattleUIManager* buttons = battleUIManager.Get()) buttons->HideFeedDialog();
    ReturnToNormalState();
    if (HabitatController* habitats = engine::Service<HabitatController>::Find(); habitats && wolf)
        habitats->GoToWolf(*wolf);
}

// With enough gems the price is taken and the turn engine ends in the player's favour. Otherwise
// the battle pauses behind the gem popup. A purchase there only sets `gemsPurchased`; when the
// popup closes, UnpauseBattle sees the flag and calls this method again, which looks the price up
// afresh and may open the popup once more if the gems still fall short.
void BattleState::AutoWinBattle() {
    if (stage_ != Stage::Fighting && stage_ != Stage::Paused) return;
    const int cost = BattleUtilities::GemCostToWinBattleAtLevel(PlayerLevel());
    if (SupplyContainer::GemSupply().UseSupply(cost)) {
        if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGems();
        RestoreTime();
        if (TurnBasedBattleController* turns = turnBasedBattleController.Get()) turns->EndBattle(true);
        AutoWinBought.Raise(*this, GemSpendEventArgs("AutoWinBattle", cost));
    } else {
        PauseBattle();
        if (CurrencyPackPopup* popup = currencyPackPopup.Get()) {
            popup_.push_back(popup->PackPopupPurchased.Subscribe([this] { GemsPurchased(); }));
            popup_.push_back(popup->PackPopupClosed.Subscribe([this] { CurrencyPackHidden(); }));
            popup->ShowPackBattleView(cost);
        } else {
            // With no popup to close, nothing else would end the pause, so it is ended here after
            // the usual delay.
            UnpauseBattleDelayed();
        }
    }
    // Both outcomes hide the buttons: after a win they have no use, and after a pause
    // UnpauseBattle shows them again.
    if (BattleUIManager* buttons = battleUIManager.Get()) {
        buttons->HideAutoWinButton();
        buttons->HideEscapeButton();
    }
}

void BattleState::PauseBattle() {
    // Pausing twice would store the already paused team states over the real ones, and RestoreTime
    // would then leave both teams paused.
    if (stage_ != Stage::Fighting) return;
    stage_ = Stage::Paused;
    paused_ = true;
    if (AbilitySelectionUI* bar = abilitySelectionUI.Get()) bar->PauseMoveOut();
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->ShowAllOverlays(false);
    if (TurnBasedBattleController* turns = turnBasedBattleController.Get()) turns->ToggleAIActionPause(true);
    if (BattleArenaResource* arena = battleArenaResource.Get())
        for (int team = 0; team < 2; ++team) {
            // Each team's own pause flag is saved before it is overwritten. If team 0 was already
            // paused and team 1 was not, RestoreTime gives back true and false rather than
            // releasing both.
            teamPausedState[team] = arena->Team(team).currentlyPaused;
            arena->Team(team).PauseAllEntityTiming(true);
        }
    engine::Time::SetTimeScale(0);
}

void BattleState::CurrencyPackHidden() {
    // Unsubscribing from inside the popup's own event is safe: it raises over a snapshot.
    popup_.clear();
    UnpauseBattleDelayed();
}

void BattleState::UnpauseBattleDelayed() {
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->ShowAllOverlays(true);
    engine::Ref<BattleState> self(this);
    // The delay must run on real time, because PauseBattle has set the time scale to 0. The
    // overlays return at once and the fight one second later. The weak reference guards against
    // this state being destroyed in between.
    timers_.push_back(ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [self] {
            if (self) self->UnpauseBattle();
        },
        UNPAUSE_DELAY));
}

void BattleState::UnpauseBattle() {
    // The battle may have been ended or left during the delay; the stage is then no longer Paused
    // and the timer has no effect.
    if (stage_ != Stage::Paused) return;
    // The stage returns to Fighting before a possible second AutoWinBattle, because PauseBattle
    // works only from that stage and would otherwise not pause for a second popup.
    stage_ = Stage::Fighting;
    RestoreTime();
    if (gemsPurchased) {
        // Cleared before the retry, so one purchase leads to one attempt.
        gemsPurchased = false;
        AutoWinBattle();
        return;
    }
    if (AbilitySelectionUI* bar = abilitySelectionUI.Get()) bar->UnpauseMoveIn();
    if (BattleUIManager* buttons = battleUIManager.Get()) {
        buttons->ShowEscapeButton();
        buttons->ShowAutoWinButton();
    }
}

// Safe to call repeatedly: `paused_` makes the team and AI states go back once, and later calls
// only set the time scale to 1. It relies on `paused_` and not on `stage_`, since EndBattle,
// UnpauseBattle and OnEnd change the stage around it.
void BattleState::RestoreTime() {
    if (paused_) {
        paused_ = false;
        if (TurnBasedBattleController* turns = turnBasedBattleController.Get())
            turns->ToggleAIActionPause(false);
        if (BattleArenaResource* arena = battleArenaResource.Get())
            for (int team = 0; team < 2; ++team)
                arena->Team(team).PauseAllEntityTiming(teamPausedState[team]);
    }
    engine::Time::SetTimeScale(1);
}

// ---- The end ----------------------------------------------------------------------------------

void BattleState::EndBattle(int winner) {
    battleHasStarted = false;
    // Set before anything else can run, so an unpause timer still waiting finds the wrong stage
    // and a late auto-win press buys nothing.
    stage_ = Stage::Ending;
    battle_.clear();
    RestoreTime();
    if (IPlayerActionSelection* selection =
            turnBasedBattleController ? turnBasedBattleController->playerAbilitySelectionHandler.Get()
                                      : nullptr)
        selection->Cleanup();
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->HideOverlays(winner);
    if (BattleUIManager* buttons = battleUIManager.Get()) {
        buttons->HideAutoWinButton();
        buttons->HideEscapeButton();
    }
    const bool playerWon = winner == 0;
    // Recorded now rather than with the victory screen, so leaving during the winner camera does
    // not lose the win. It also fills `win_`, which ShowPostBattleScreen passes on later.
    if (playerWon) RecordWin();
    engine::Ref<BattleState> self(this);
    // Both timers count from this moment, not one after the other. With the default values a win
    // moves the camera after 4 seconds and shows the victory screen after 8; a loss uses 1 and 3.
    timers_.push_back(ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, winner] {
            if (self) self->PlayWinnerCamera(winner);
        },
        playerWon ? timeToPlayerWinCamera : timeToEnemyWinCamera));
    timers_.push_back(ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, winner] {
            if (self) self->ShowPostBattleScreen(winner);
        },
        playerWon ? timeToPlayerFinalTransition : timeToEnemyFinalTransition));
}

void BattleState::PlayWinnerCamera(int winner) {
    BattleArenaResource* arena = battleArenaResource.Get();
    if (!arena) return;
    // The delay has to fit between the winner camera and the final transition. With the defaults a
    // loss moves the camera at 1 second and celebrates at 2.7, just before the transition at 3; a
    // win celebrates at 5.7 of 8.
    arena->MakeTeamCelebrateAfterTime(CELEBRATION_DELAY);
    const auto* points = arena->GetTeamSpawnpoints(winner == 0 ? 0 : 1);
    // The camera follows the winning side's first spawn point rather than a combatant. An empty
    // list or an empty first entry leaves the camera where it is, while the music still plays.
    engine::GameObject* target =
        points && !points->empty() && (*points)[0] ? &(*points)[0]->Owner() : nullptr;
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) {
        sound->PlayOnce(winner == 0 ? sound->battleWonMusic : sound->battleLostMusic, sound->SfxSource(), 1);
        sound->PlayMainSceneMusic();
    }
    if (Kestrune::BattleCamera* camera = battleCamera.Get(); camera && target) {
        camera->SetLerpSpeed(WIN_CAMERA_LERP_SPEED);
        camera->FollowEntity(target, winner == 0 ? playerWinCamOffsets : enemyWinCamOffsets, false);
    }
}

// Each path ends in ReturnToNormalState, even when the cover or the reward screen cannot be found,
// so the player is not left in a finished battle.
void BattleState::ShowPostBattleScreen(int winner) {
    if (winner != 0) {
        engine::GameObject* cover = engine::Prefabs::Instantiate(battleDefeatTransition, uiRoot.Get());
        auto* transition = cover ? cover->GetComponent<BattleTransitionUI>() : nullptr;
        if (!transition) {
            ReturnToNormalState();
            return;
        }
        transition_ = transition->OnBattleTransitionFullVisible.Subscribe([this] {
            transition_.Disconnect();
            ReturnToNormalState();
        });
        return;
    }
    if (!rewardScreen) rewardScreen = engine::Engine::Get().FindObjectOfType<RewardScreenController>(true);
    RewardScreenController* rewards = rewardScreen.Get();
    if (!rewards) {
        ReturnToNormalState();
        QuestReports::SequenceEnded();
        return;
    }
    // Normal first, then the quest notice: it may lead to the next battle from there.
    postBattleExited_ = rewards->PostBattleScreenExited.Subscribe([this] {
        postBattleExited_.Disconnect();
        ReturnToNormalState();
        QuestReports::SequenceEnded();
    });
    // Subscribed above before the screen is shown, so an early exit from it is not missed.
    rewards->ShowPostBattleVictoryScreen(win_);
}

void BattleState::RecordWin() {
    if (!rewardScreen) rewardScreen = engine::Engine::Get().FindObjectOfType<RewardScreenController>(true);
    const RewardScreenController* rewards = rewardScreen.Get();
    // The reward screen's own number has priority, so the count and the screen agree; the
    // difficulty curve at the player's level stands in when there is no screen.
    const int required = rewards ? rewards->battlesReqForChest
                                 : DifficultyCurves::At(DifficultyCurves::BattlesReqForChest, PlayerLevel());
    // Drops the previous battle's result. Without a chest bank only `required` is filled in; with
    // one, the whole record is replaced by the bank's answer.
    win_ = {};
    win_.required = required;
    if (ChestBank* bank = engine::Service<ChestBank>::Find())
        win_ = bank->CountBattleWon(required);
    else
        engine::Log::Error("BattleState: no chest bank; the win does not count towards a chest");
    const bool questBattle = BattleData::IsQuestBattle();
    QuestReports::BattleWon(engine::Engine::Get(), questBattle, BattleData::QuestBattleIndex(),
                            BattleData::AnimalFought());
    // Quest battles are reported to the quests above but do not count for the timed event.
    if (questBattle) return;
    if (ITimedEventHooks* events = engine::Service<ITimedEventHooks>::Find())
        events->IncrementBattlesWon(BattleData::AnimalFought());
}

// Common exit for defeat, victory, escape and failed setup, so each step copes with a missing
// object. The state change comes last, once the clock runs, the bodies are removed and the battle
// camera is off.
void BattleState::ReturnToNormalState() {
    postBattleExited_.Disconnect();
    RestoreTime();
    if (BattleArenaResource* arena = battleArenaResource.Get()) arena->DestroyRemainingBattleEntities();
    if (BattleUIManager* buttons = battleUIManager.Get()) buttons->HideEscapeButton();
    ToggleBattleCamera(false);
    if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Normal);
}

void BattleState::DisconnectBattle() {
    preBattle_.clear();
    battle_.clear();
    popup_.clear();
    transition_.Disconnect();
    startPressed_.Disconnect();
    // Otherwise a pending winner camera or final transition could still fire after the battle has
    // been left.
    for (auto& timer : timers_) timer.Stop();
    timers_.clear();
}

void BattleState::OnEnd() {
    // Connections and timers go first, so clearing the teams below cannot call back into this
    // state, for instance through LeftTeamNoLongerFull.
    DisconnectBattle();
    // Comes before the teams are cleared, because it hands the saved pause state back to them.
    RestoreTime();
    battleHasStarted = false;
    stage_ = Stage::Idle;
    if (BattleArenaResource* arena = battleArenaResource.Get()) {
        if (IPlayerActionSelection* selection =
                turnBasedBattleController ? turnBasedBattleController->playerAbilitySelectionHandler.Get()
                                          : nullptr)
            selection->Cleanup();
        arena->Team(0).ClearTeam();
        arena->Team(1).ClearTeam();
        arena->Cleanup();
    }
    ShowWorldWidgets(true);
}

void BattleState::OnDestroy() {
    // A scene torn down mid-battle leaves the game's clock running.
    if (paused_ || engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
}

}  // namespace Kestrune
