#include <gtest/gtest.h>

#include "app/BattleSelectionHandler.h"
#include "app/BattleState.h"
#include "app/StateMachine.h"
#include "app/neighbours/CurrencyPackPopup.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityOverlay.h"
#include "battle/BattleEntityTeam.h"
#include "battle/BattleOverlayManager.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleTransitionUI.h"
#include "battle/BattleUIManager.h"
#include "battle/BattleWolfData.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/Time.h"
#include "progression/ProgressQuestController.h"
#include "progression/QuestBattleRequest.h"
#include "progression/RewardScreenController.h"
#include "progression/TimedEventModel.h"
#include "game/MainSceneFixture.h"
#include "wolves/EnergyContainer.h"
#include "wolves/IOversightHub.h"
#include "wolves/Supply.h"
#include "wolves/SupplyContainer.h"

namespace {

using namespace Kestrune;

// The main scene's Battle state, entered as a world battle against bulls or as a quest battle.
class BattleStateTest : public test::MainSceneFixture {
protected:
    BattleStateTest() {
        EXPECT_TRUE(StartMainScene());
        state = engine.FindObjectOfType<BattleState>();
        machine = engine.FindObjectOfType<StateMachine>();
        energy = engine.FindObjectOfType<EnergyContainer>();
    }
    ~BattleStateTest() override {
        BattleData::ClearData();
        engine::Time::SetTimeScale(1);
    }

    void Enter(bool questBattle) {
        std::shared_ptr<CharacterEntity> wolf = IOversightHub::Instance()->GetSelectedCharacter();
        BattleData::SetBattleArea(EnvironmentArea::Bulls);
        BattleData::SetBattleTeam1Data(BattleTeamEntityData(BattleWolfData::For(wolf), nullptr, nullptr));
        auto bull = [] { return BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType::Bull, 1); };
        BattleData::SetBattleTeam2Data(BattleTeamEntityData(bull(), bull(), bull()));
        BattleData::SetIsQuestBattle(questBattle);
        BattleData::SetCanSelectTeam(!questBattle);
        BattleData::SetAnimalFought(AnimalType::Bull);
        BattleData::SetLockedCharacters({wolf});
        eventPointsAtEntry = EventPoints();
        machine->GoToState(StateNames::Battle);
        ASSERT_TRUE(RunUntil([&] { return state->CurrentStage() == BattleState::Stage::PreBattle; }, 3));
    }
    void Start() {
        state->battleUIManager->StartBattleButtonClicked();
        RunFrames(2);
        ASSERT_EQ(state->CurrentStage(), BattleState::Stage::Fighting);
    }
    // A won world battle against a bull counts for the running limited-time event, whose first event
    // has a bull battle task.
    bool Reported() const { return EventPoints() != eventPointsAtEntry; }
    static int EventPoints() {
        TimedEventModel* events = TimedEventModel::Instance();
        return events ? events->currentProgress : -1;
    }
    int eventPointsAtEntry = -1;

    BattleState* state = nullptr;
    StateMachine* machine = nullptr;
    EnergyContainer* energy = nullptr;
};

TEST_F(BattleStateTest, AWorldBattleCosts30EnergyAWolfAndIsPaidOnceAtTheStart) {
    Enter(false);
    EXPECT_EQ(state->energyCostForBattle, 30);
    state->battleSelectionHandler->AnnounceNumberSelected(3);  // two wolves picked
    EXPECT_EQ(state->energyCostForBattle, 90);
    state->battleSelectionHandler->AnnounceNumberSelected(1);
    const int before = energy->Energy->Amount();
    Start();
    RunFor(1);
    EXPECT_EQ(energy->Energy->Amount(), before - 30);
}

TEST_F(BattleStateTest, EveryCombatantGetsItsOverlayAndTheFeedButtonGoesWhenTheFightStarts) {
    Enter(false);
    BattleOverlayManager* overlays = state->battleOverlayManager.Get();
    ASSERT_EQ(overlays->playerOverlayList.size(), 1u);
    EXPECT_EQ(overlays->enemyOverlayList.size(), 3u);
    BattleEntityOverlay* wolf = overlays->playerOverlayList[0].Get();
    ASSERT_TRUE(wolf && wolf->upgradeOverlayObject);
    EXPECT_TRUE(wolf->upgradeOverlayObject->ActiveSelf());
    EXPECT_EQ(wolf->characterEntity, IOversightHub::Instance()->GetSelectedCharacter());
    EXPECT_FALSE(overlays->enemyOverlayList[0]->upgradeOverlayObject->ActiveSelf());
    engine::Ref<BattleEntityOverlay> held(wolf);
    Start();
    ASSERT_TRUE(held);  // the overlays stay with their combatants into the fight
    EXPECT_FALSE(wolf->upgradeOverlayObject->ActiveSelf());

    state->EscapeFromBattle();
    ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 5));
    RunFrames(2);
    EXPECT_TRUE(overlays->playerOverlayList.empty());
    EXPECT_TRUE(overlays->enemyOverlayList.empty());
}

TEST_F(BattleStateTest, DuringTheTutorialAPlayersOverlayHasNoFeedButton) {
    engine.FindObjectOfType<BattleOverlayManager>()->canShowUpgradeButton = false;
    Enter(false);
    BattleEntityOverlay* wolf = state->battleOverlayManager->playerOverlayList.at(0).Get();
    EXPECT_FALSE(wolf->upgradeOverlayObject->ActiveSelf());
    EXPECT_EQ(wolf->characterEntity, nullptr);
}

TEST_F(BattleStateTest, AnEscapeIsALossThatReportsNothingAndEndsAfterTheDefeatFade) {
    Enter(false);
    Start();
    state->EscapeFromBattle();
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Ending);
    EXPECT_EQ(state->turnBasedBattleController->winningTeamIndex, 1);
    RunFor(2.9);
    EXPECT_EQ(engine.FindObjectOfType<BattleTransitionUI>(), nullptr);
    RunFor(0.2);  // the defeat fade comes 3 s after the end
    EXPECT_NE(engine.FindObjectOfType<BattleTransitionUI>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 1));
    EXPECT_FALSE(Reported());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BattleStateTest, UnpaidEnergyLeavesFromThePreBattleScreenWithNothingReported) {
    Enter(false);
    energy->Energy->SetAmount(10);
    state->battleUIManager->StartBattleButtonClicked();
    RunFrames(2);
    EXPECT_EQ(machine->RunningState(), StateNames::Normal);
    EXPECT_EQ(energy->Energy->Amount(), 10);
    EXPECT_FALSE(Reported());
}

TEST_F(BattleStateTest, AQuestBattleIsFreeAndAWinBoughtAfterAPurchaseComesASecondAfterThePopupCloses) {
    Enter(true);
    EXPECT_EQ(state->energyCostForBattle, 0);
    const int before = energy->Energy->Amount();
    Start();
    EXPECT_EQ(energy->Energy->Amount(), before);

    Supply& gems = SupplyContainer::GemSupply();
    gems.SetAmount(0);
    state->currencyPackPopup->closeAtOnce = false;
    state->AutoWinBattle();  // level 1: 2 gems it does not have
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    gems.SetAmount(5);
    state->currencyPackPopup->Purchase();
    state->currencyPackPopup->Close();
    RunFor(0.9);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Paused);
    RunFor(0.2);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Ending);
    EXPECT_EQ(state->turnBasedBattleController->winningTeamIndex, 0);
    EXPECT_EQ(gems.Amount(), 3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // The victory screen comes after the end delays; once the player leaves it the game is back in
    // Normal and the progress quests hear of the quest battle (which clears its pending request).
    auto* quests = engine.FindObjectOfType<ProgressQuestController>(true);
    ASSERT_NE(quests, nullptr);
    quests->PendingQuestBattle = QuestBattleRequest{};
    auto* rewards = engine.FindObjectOfType<RewardScreenController>(true);
    ASSERT_NE(rewards, nullptr);
    RunFor(9);
    EXPECT_EQ(machine->RunningState(), StateNames::Battle);
    rewards->EndSequence();
    ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 3));
    EXPECT_FALSE(quests->PendingQuestBattle.has_value());
    EXPECT_FALSE(Reported());  // a quest battle never counts for the limited-time event
}

}  // namespace
