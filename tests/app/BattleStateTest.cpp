/*
 * Drives the main scene's battle from the team screen to the return to the world, and checks what
 * it costs, shows and saves. The fixture fills the static BattleData, enters the Battle state and
 * presses start, after which tests fight, escape or buy the win. Single tests cover payment,
 * overlays, pausing for the gem offer, effect timing and quick time events. The parameterized test
 * at the end wins in several ways, leaves the game at a chosen moment, boots again and compares
 * the stores before and after. Enter must come before Start, since Start presses a button of the
 * pre-battle screen.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/BattleSceneServices.h"
#include "app/BattleSelectionHandler.h"
#include "app/BattleState.h"
#include "app/HuntState.h"
#include "app/StateMachine.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/ActionParams.h"
#include "battle/BattleAI.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityOverlay.h"
#include "battle/BattleEntityTeam.h"
#include "battle/BattleOverlayManager.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleTransitionUI.h"
#include "battle/BattleUIManager.h"
#include "battle/BattleWolfData.h"
#include "battle/IBattleCombatant.h"
#include "battle/RayParticle.h"
#include "battle/TurnBasedBattleController.h"
#include "core/effects/StationaryParticle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "platform/ArrayPrefs.h"
#include "platform/PlatformStore.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestBank.h"
#include "progression/events/TimedEventModel.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestBattleRequest.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestType.h"
#include "progression/rewards/RewardScreenController.h"
#include "qte/QTEAssetLibrary.h"
#include "qte/QTEHandlerMain.h"
#include "services/store/CurrencyPackPopup.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"

namespace {

using namespace Kestrune;

// The main scene's Battle state, entered as a world battle against bulls or as a quest battle.
class BattleStateTest : public test::MainSceneFixture {
protected:
    // The lookups work only once the main scene is up, so it is started first. The pointers belong
    // to that scene and must not be used after a test boots the game again.
    BattleStateTest() {
        EXPECT_TRUE(StartMainScene());
        state = engine.FindObjectOfType<BattleState>();
        machine = engine.FindObjectOfType<StateMachine>();
        energy = engine.FindObjectOfType<EnergyContainer>();
    }
    // BattleData and the time scale are static and outlive the fixture. A test that ends while the
    // battle is paused would otherwise pass a time scale of 0 to the next one.
    ~BattleStateTest() override {
        BattleData::ClearData();
        engine::Time::SetTimeScale(1);
    }

    // Sets up the selected wolf against three level 1 bulls. All battle data, and the event points
    // to compare with later, must be in place before GoToState, because the state reads its teams
    // on entry. A failed ASSERT in here returns from this helper only; the calling test runs on.
    void Enter(bool questBattle) {
        std::shared_ptr<CharacterEntity> wolf =
            engine::Service<IOversightHub>::Find()->GetSelectedCharacter();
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
    // Expects the battle to be affordable: with too little energy the same click leads back to
    // Normal and the stage check fails.
    void Start() {
        state->battleUIManager->StartBattleButtonClicked();
        RunFrames(2);
        ASSERT_EQ(state->CurrentStage(), BattleState::Stage::Fighting);
    }
    // A won world battle against a bull counts for the running limited-time event, whose first event
    // has a bull battle task.
    bool Reported() const { return EventPoints() != eventPointsAtEntry; }
    // Gives -1 when no event model is registered. With none at entry and none later, both reads
    // are -1 and Reported stays false.
    static int EventPoints() {
        TimedEventModel* events = engine::Service<TimedEventModel>::Find();
        return events ? events->currentProgress : -1;
    }
    int eventPointsAtEntry = -1;

    // The index counts living members only, so a death shifts the ones behind it. An index past
    // the end throws from at().
    BattleEntityController* Member(int team, int index = 0) const {
        return dynamic_cast<BattleEntityController*>(
            state->battleArenaResource->Team(team).LivingMembers().at(static_cast<std::size_t>(index)));
    }
    ActionExecutionHandler& Queue() const {
        return *state->turnBasedBattleController->actionExecutionHandler;
    }
    // The player's wolf acts on the first bull, out of turn, the opponents held back.
    std::shared_ptr<ActionParams> Act(Abilities key, bool quickTime) {
        // The opponents' AI is paused before the wait, so that it queues nothing new while the
        // running action finishes. Only then is the wolf's own action queued, which leaves it
        // alone in the queue and makes its timing measurable.
        state->turnBasedBattleController->battleAI->PauseAction = true;
        EXPECT_TRUE(RunUntil([&] { return !Queue().actionPending(); }, 15));
        auto action = std::make_shared<ActionParams>();
        action->caster = Member(0);
        action->targets = {Member(1)};
        action->team = &state->battleArenaResource->Team(0);
        action->ability = BattleAbilityResource::CreateAbilityInstance(key);
        // The one flag sets both fields: with true the action counts as the player's and may start
        // a quick time event, with false it plays through without input.
        action->canPlayQTEs = action->isPlayerAction = quickTime;
        Queue().QueueActionSequence(action);
        return action;
    }

    BattleState* state = nullptr;
    StateMachine* machine = nullptr;
    EnergyContainer* energy = nullptr;
};

TEST_F(BattleStateTest, AWorldBattleCosts30EnergyAWolfAndIsPaidOnceAtTheStart) {
    Enter(false);
    EXPECT_EQ(state->energyCostForBattle, 30);
    // The cost follows the announced number at 30 each: 3 gives 90. Announcing 1 again brings it
    // back to 30, which is the sum paid below.
    state->battleSelectionHandler->AnnounceNumberSelected(3);  // two wolves picked
    EXPECT_EQ(state->energyCostForBattle, 90);
    state->battleSelectionHandler->AnnounceNumberSelected(1);
    const int before = energy->Energy->Amount();
    Start();
    // A second of fighting passes before the check, so a charge repeated in later frames would
    // show as more than 30.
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
    EXPECT_EQ(wolf->characterEntity, engine::Service<IOversightHub>::Find()->GetSelectedCharacter());
    // Opponents have the same overlay object, but their feed button is hidden from the start.
    EXPECT_FALSE(overlays->enemyOverlayList[0]->upgradeOverlayObject->ActiveSelf());
    // The raw pointer cannot tell whether its overlay still exists, so this reference is asserted
    // after the start and before the pointer is used again.
    engine::Ref<BattleEntityOverlay> held(wolf);
    Start();
    ASSERT_TRUE(held);  // the overlays stay with their combatants into the fight
    EXPECT_FALSE(wolf->upgradeOverlayObject->ActiveSelf());

    state->EscapeFromBattle();
    ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 5));
    RunFrames(2);
    // The manager outlives the battle, so its lists have to be emptied on leaving; old entries
    // would otherwise mix with those of the next battle.
    EXPECT_TRUE(overlays->playerOverlayList.empty());
    EXPECT_TRUE(overlays->enemyOverlayList.empty());
}

TEST_F(BattleStateTest, DuringTheTutorialAPlayersOverlayHasNoFeedButton) {
    // Set before Enter because the overlays are made on entry. With the flag off, the wolf's
    // overlay gets neither the button nor a character to feed.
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
    // Team 0 is the player's and team 1 the opponents', so an escape names the bulls as winners.
    EXPECT_EQ(state->turnBasedBattleController->winningTeamIndex, 1);
    // The two runs straddle the 3 s delay: at 2.9 s there must be no transition yet, at 3.1 s
    // there must be one.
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
    // 10 is below the cost of 30, so the click has to end the battle without taking the 10. The
    // button is pressed directly because Start would insist on the fighting stage.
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

    auto* quests = engine.FindObjectOfType<ProgressQuestController>(true);
    ASSERT_NE(quests, nullptr);
    // A request is put in by hand so that its disappearance at the end proves the quests were told
    // of the win.
    quests->PendingQuestBattle = QuestBattleRequest{};
    Supply& gems = SupplyContainer::GemSupply();
    gems.SetAmount(0);
    auto* ui = engine::Service<MainSceneUIManager>::Find();
    ASSERT_NE(ui, nullptr);
    // Taken before the popup opens, so the later comparisons hold whatever is already on the
    // stack.
    const std::size_t stacked = ui->PopupStackSize();
    state->AutoWinBattle();  // level 1: 2 gems it does not have
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // The battle form of the buy-gems popup shows beside the popup stack, never on it.
    CurrencyPackPopup* popup = state->currencyPackPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Showing());
    EXPECT_TRUE(popup->ShowingInBattle());
    EXPECT_EQ(ui->PopupStackSize(), stacked);
    EXPECT_FALSE(popup->otherPacksButton->Owner().ActiveSelf());
    // The purchase is played in two steps: the gems arrive first, then the popup is told. The
    // waiting win then takes its 2 gems from the 5, which leaves the 3 checked below.
    gems.SetAmount(5);
    popup->PackPurchased(platform::StoreProduct{});
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(ui->PopupStackSize(), stacked);
    // 0.9 s and then 1.1 s after the popup closed lie on both sides of the one-second wait, so the
    // win must come neither at once nor late.
    RunFor(0.9);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Paused);
    RunFor(0.2);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Ending);
    EXPECT_EQ(state->turnBasedBattleController->winningTeamIndex, 0);
    EXPECT_EQ(gems.Amount(), 3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The progress quests hear of the quest battle as it is won (which clears its pending request).
    EXPECT_FALSE(quests->PendingQuestBattle.has_value());

    // The victory screen comes after the end delays; once the player leaves it the game is back in
    // Normal.
    auto* rewards = engine.FindObjectOfType<RewardScreenController>(true);
    ASSERT_NE(rewards, nullptr);
    // Nine seconds cover the end delays, and the state is still Battle afterwards: it waits for
    // the reward sequence to end and does not time out by itself.
    RunFor(9);
    EXPECT_EQ(machine->RunningState(), StateNames::Battle);
    rewards->EndSequence();
    ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 3));
    EXPECT_FALSE(Reported());  // a quest battle never counts for the limited-time event
}

// The game's battle plays its abilities' effects: a ray's blow lands when the ray has flown to the
// bull, an earth blast's when its effect pinned to the bull has run a third of its time (its Finished).
TEST_F(BattleStateTest, ARayLandsAfterItsFlightAndAPinnedEffectWhenItFinishes) {
    Enter(false);
    Start();
    // The timings below mean something only if the battle plays real effects, so this is ruled out
    // first.
    EXPECT_FALSE(log.HasSubstring(TurnBasedBattleController::INSTANT_EFFECTS_LOG));
    for (const Abilities key : {Abilities::ThunderRay, Abilities::EarthBlast}) {
        SCOPED_TRACE(static_cast<int>(key));
        BattleEntityController* wolf = Member(0);
        BattleEntityController* bull = Member(1);
        const int health = bull->CurrentHealth();
        // -1 stands for not seen yet. Each time is written once, so later events of the same
        // action cannot move it.
        double castAt = -1;
        double hitAt = -1;
        double finishedAt = -1;
        float distance = 0;
        float raySpeed = 0;
        // The callback writes to locals of this loop pass, so its connection is held in the same
        // pass. The distance is taken at the cast frame, since that is where the flight begins.
        auto cast = wolf->ReachedCastFrame().Subscribe([&] {
            if (castAt >= 0) return;
            castAt = engine::Time::GameTime();
            distance = engine::math::Distance(bull->Position(), wolf->Position());
        });
        std::vector<engine::Connection> pinned;
        Act(key, false);
        ASSERT_TRUE(RunUntil(
            [&] {
                // The ray exists only while it flies, so its speed has to be read during the
                // polling and kept for the check afterwards.
                if (auto* ray = engine.FindObjectOfType<RayParticle>()) raySpeed = ray->speed;
                // An effect that lives on is found again at the next poll and subscribed to again.
                // The limit of eight keeps the list short, and the guard on finishedAt makes
                // repeated calls harmless to the result.
                for (StationaryParticle* effect : engine.FindObjectsOfType<StationaryParticle>())
                    if (pinned.size() < 8)
                        pinned.push_back(effect->Finished.Subscribe([&](StationaryParticle&) {
                            if (finishedAt < 0) finishedAt = engine::Time::GameTime();
                        }));
                // The hit is seen as the first poll with less health, so its time is only as fine
                // as the polling step. The 0.05 s of slack in the ray check leaves room for that.
                if (hitAt < 0 && bull->CurrentHealth() < health) hitAt = engine::Time::GameTime();
                return !Queue().actionPending();
            },
            15));
        ASSERT_GE(castAt, 0);
        ASSERT_GT(hitAt, castAt);  // not at the cast frame
        if (key == Abilities::ThunderRay) {
            // The ray leaves a unit in front of the wolf and flies to the bull at its speed.
            const float flight = (distance - 1) / raySpeed;
            // For example, 6 units apart at speed 10 the flight is (6 - 1) / 10 = 0.5 s, and the
            // hit must come between 0.499 s and 0.55 s after the cast.
            EXPECT_GE(hitAt - castAt, flight - 1e-3);
            EXPECT_LT(hitAt - castAt, flight + 0.05);
        } else {
            EXPECT_GT(hitAt - castAt, 0.1);
            // The blow hangs on the effect's Finished signal, so both times must match. If no
            // signal was seen, finishedAt is still -1 and the check fails.
            EXPECT_NEAR(finishedAt, hitAt, 1e-6);
        }
    }
}

// The hunt's difficulty stays with the hunt: the battle plays its blows on its own handler, at 1.
TEST_F(BattleStateTest, ABattleAfterAHardHuntPlaysItsQuickTimeEventsAtDifficultyOne) {
    // The quick time events need their assets, so they are loaded before the battle. On failure
    // the first fault is printed with the assertion.
    ASSERT_TRUE(QTE::QTEAssetLibrary::LoadAll()) << QTE::QTEAssetLibrary::FirstFault();
    auto* hunt = engine.FindObjectOfType<HuntState>(true);
    ASSERT_TRUE(hunt && hunt->quickTimeManager);
    // 0.8 differs from the battle's 1, so a handler shared between the two, or a value carried
    // over, would show in the checks below.
    hunt->quickTimeManager->SetDifficulty(0.8f);
    Enter(false);
    Start();
    auto* services = engine.FindObjectOfType<BattleSceneServices>(true);
    ASSERT_TRUE(services && services->quickTimeHandler);
    EXPECT_NE(services->quickTimeHandler.Get(), hunt->quickTimeManager.Get());
    Act(Abilities::ClawAttack, true);
    ASSERT_TRUE(RunUntil([&] { return Queue().QuickTimeRunning(); }, 10));
    EXPECT_TRUE(services->quickTimeHandler->currentQTE);
    EXPECT_FALSE(hunt->quickTimeManager->currentQTE);
    EXPECT_FLOAT_EQ(services->quickTimeHandler->DifficultyPercent(), 1);
    EXPECT_FLOAT_EQ(hunt->quickTimeManager->DifficultyPercent(), 0.8f);
    // Escaping in the middle of a quick time event has to stop the event and also bring the time
    // scale back to 1.
    state->EscapeFromBattle();
    EXPECT_FALSE(Queue().QuickTimeRunning());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// A bought win the player cannot pay shows the gem offer; the battle stays paused until the offer is
// closed and goes on a second after.
TEST_F(BattleStateTest, TheBattleStaysPausedWhileTheGemOfferShows) {
    Enter(true);
    Start();
    SupplyContainer::GemSupply().SetAmount(0);
    state->AutoWinBattle();
    CurrencyPackPopup* offer = state->currencyPackPopup.Get();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->Showing());
    // Three seconds are longer than the one-second delay after closing, so the delay must not
    // start while the offer is still open.
    RunFor(3);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ASSERT_TRUE(offer->closeButton);
    // Closing without buying leads back to the fight, whereas a purchase leads to the win. 1.2 s
    // is just past the delay.
    offer->closeButton->Click();
    RunFor(1.2);
    EXPECT_EQ(state->CurrentStage(), BattleState::Stage::Fighting);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace

namespace {

// What a won battle leaves in the save: what was paid (gems for a bought win, energy for a fought
// one), the wins towards the next chest, the chests in the slots and waiting, the battle quests'
// progress and the limited-time event's points.
struct BattleSave {
    int gems = 0;
    int energy = 0;
    int towardsChest = 0;
    std::vector<int> slots;
    std::vector<int> waiting;
    int questProgress = 0;
    int eventPoints = 0;
    // Compares every field, the lists element by element, so one EXPECT_EQ covers the whole save.
    bool operator==(const BattleSave&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BattleSave. A
// failed comparison then prints readable fields.
void PrintTo(const BattleSave& s, std::ostream* out) {
    *out << "gems " << s.gems << ", energy " << s.energy << ", towards chest " << s.towardsChest << ", slots "
         << testing::PrintToString(s.slots) << ", waiting " << testing::PrintToString(s.waiting)
         << ", quests " << s.questProgress << ", event " << s.eventPoints;
}

// Reads the stores and not the running supplies, so a change that was made but not yet written
// shows up as missing. Quest progress is the exception: it is summed from the live quest models,
// and after a restart those hold what was loaded.
BattleSave SavedBattle(engine::Engine& engine) {
    BattleSave saved;
    platform::SecondStore& second = platform::Prefs::Second();
    saved.gems = second.GetInt("GemSupply");
    saved.energy = second.GetInt("EnergySupply");
    saved.towardsChest = second.GetInt(ChestBank::battlesTowardsChestKey);
    saved.slots = platform::ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey);
    saved.waiting = platform::ArrayPrefs::GetIntArray(ChestBank::waitingChestsKey);
    saved.eventPoints = second.GetInt("CurrentEventProgress");
    for (QuestController* controller : engine.FindObjectsOfType<QuestController>(true))
        if (QuestModel* book = controller->QuestsModel())
            for (const auto& quest : book->GetCurrentQuests())
                if (quest->Type == QuestType::BATTLE) saved.questProgress += quest->Progress();
    return saved;
}

enum class Win { Bought, BoughtQuestBattle, Fought };
// The order matters: the test compares with >=, so each moment includes the steps of those before
// it. A new moment has to go in at its place in time.
enum class Left { WinDecided, BeforeTheScreen, OnTheScreen, ChestFlown, BackInTheWorld };

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct WinCase {
    const char* name;
    Win win;
    Left left;
};

void PrintTo(const WinCase& c, std::ostream* out) {
    *out << c.name;
}

class BattleWinMomentTest : public BattleStateTest, public ::testing::WithParamInterface<WinCase> {};

// A win is recorded with its payment in the frame it is decided: a game left at any later moment
// holds the payment, the win towards the chest, the chest in its slot, the quests' and the event's
// credit, all once, and the victory screen adds nothing.
TEST_P(BattleWinMomentTest, AGameLeftAfterTheWinKeepsThePaymentAndTheWinOnce) {
    const WinCase& c = GetParam();
    SupplyContainer::GemSupply().SetAmount(50);
    Enter(c.win == Win::BoughtQuestBattle);
    Start();
    // Taken after the start, when the energy is already paid, and before the win. It is the
    // baseline for the event points.
    const BattleSave paid = SavedBattle(engine);
    if (c.win == Win::Fought) {
        // Damage equal to the current health brings each opponent down. The battle notices this
        // while running, so the end is waited for; a bought win reaches Ending within the call
        // itself.
        for (IBattleCombatant* opponent : state->battleArenaResource->Team(1).LivingMembers())
            opponent->ApplyDamage(opponent->CurrentHealth());
        ASSERT_TRUE(RunUntil([&] { return state->CurrentStage() == BattleState::Stage::Ending; }, 5));
    } else {
        state->AutoWinBattle();
        ASSERT_EQ(state->CurrentStage(), BattleState::Stage::Ending);
    }
    RunFrames(1);
    const BattleSave won = SavedBattle(engine);
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), c.win == Win::Fought ? 50 : 48);
    if (c.win != Win::Fought) EXPECT_EQ(won.gems, 48) << "level 1: a win costs 2 gems, saved at once";
    // Level 1: every win brings the tutorial chest, into the first slot.
    EXPECT_EQ(won.towardsChest, 0);
    EXPECT_EQ(won.slots, (std::vector<int>{14, -1, -1, -1})) << "in the frame the win is decided";
    // Both sides are booleans: points must rise for a world battle, bought or fought, and must not
    // rise for a quest battle.
    EXPECT_EQ(won.eventPoints > paid.eventPoints, c.win != Win::BoughtQuestBattle);

    auto* rewards = engine.FindObjectOfType<RewardScreenController>(true);
    ASSERT_NE(rewards, nullptr);
    // The steps add up. OnTheScreen, for instance, runs 4 s here, waits up to 6 s more for the
    // sequence and then stays on it for 4 s; WinDecided skips all of them.
    if (c.left >= Left::BeforeTheScreen) RunFor(4);
    if (c.left >= Left::OnTheScreen) {
        ASSERT_TRUE(RunUntil([&] { return rewards->SequenceRunning(); }, 6));
        RunFor(4);
        EXPECT_EQ(SavedBattle(engine), won) << "the victory screen only shows it";
    }
    if (c.left >= Left::ChestFlown) {
        ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/RewardScreen/Parent/Collect"));
        RunFor(1.5);
    }
    if (c.left >= Left::BackInTheWorld) {
        ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/RewardScreen/Parent/Continue"));
        ASSERT_TRUE(RunUntil([&] { return machine->RunningState() == StateNames::Normal; }, 3));
        RunFor(1);
    }
    // Whatever moment was reached, collecting and continuing included, the save must equal the one
    // taken a frame after the win.
    EXPECT_EQ(SavedBattle(engine), won);

    Boot();
    // Waits until the old main scene is gone. Without this, a game already back in Normal would
    // satisfy the next wait at once and the old scene would be checked instead of the restarted
    // one.
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    // Gives the restarted game time to credit anything a second time before the save is read.
    RunFor(3);
    const BattleSave restarted = SavedBattle(engine);
    EXPECT_EQ(restarted.towardsChest, won.towardsChest);
    EXPECT_EQ(restarted.slots, won.slots);
    EXPECT_EQ(restarted.waiting, won.waiting);
    EXPECT_EQ(restarted.questProgress, won.questProgress);
    EXPECT_EQ(restarted.eventPoints, won.eventPoints);
    EXPECT_EQ(restarted.gems, won.gems);
    // The stores were compared above; this asks the restarted bank itself, so the chest must also
    // have been loaded into its slot.
    EXPECT_EQ(engine::Service<ChestBank>::Find()->chestSlots()[0].occupyingChestType, ChestType::TUTORIAL);
}

// A chosen set of pairs, not every win with every moment: bought world wins go through all five,
// the other two kinds through a few.
INSTANTIATE_TEST_SUITE_P(
    Moments, BattleWinMomentTest,
    ::testing::Values(WinCase{"BoughtLeftAtOnce", Win::Bought, Left::WinDecided},
                      WinCase{"BoughtLeftBeforeTheScreen", Win::Bought, Left::BeforeTheScreen},
                      WinCase{"BoughtLeftOnTheScreen", Win::Bought, Left::OnTheScreen},
                      WinCase{"BoughtLeftAfterTheChestFlew", Win::Bought, Left::ChestFlown},
                      WinCase{"BoughtLeftBackInTheWorld", Win::Bought, Left::BackInTheWorld},
                      WinCase{"QuestBattleBoughtLeftAtOnce", Win::BoughtQuestBattle, Left::WinDecided},
                      WinCase{"QuestBattleBoughtLeftOnTheScreen", Win::BoughtQuestBattle, Left::OnTheScreen},
                      WinCase{"FoughtLeftAtOnce", Win::Fought, Left::WinDecided},
                      WinCase{"FoughtLeftOnTheScreen", Win::Fought, Left::OnTheScreen},
                      WinCase{"FoughtLeftBackInTheWorld", Win::Fought, Left::BackInTheWorld}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

}  // namespace
