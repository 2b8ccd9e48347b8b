/*
 * Drives the hunt through its states in the real main scene: the run at a target, the chase with
 * its quick-time events, the slowed final and the way back to normal, or a battle when the target
 * fights. Tests set the prey monitor's target, enter a state through the state machine, then feed
 * it positions or tap results by hand, so that no frame moves the animals in between. The hunt
 * touches shared state such as time scale, music, wolf speed and layers, and much of the checking
 * is that these are given back. The last part checks that a kill is saved once, however the game
 * is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/HuntState.h"
#include "app/OversightModel.h"
#include "app/PreHuntState.h"
#include "battle/BattleAnimalData.h"
#include "battle/BattleData.h"
#include "battle/BattleTeamEntityData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "locomotion/AnimalMovement.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestModel.h"
#include "progression/rewards/RewardScreenController.h"
#include "qte/QTEHandlerMain.h"
#include "qte/QuickTimeArgument.h"
#include "qte/SlideBarQTE.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/ITimedEventHooks.h"
#include "world/AnimalPrey.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/PreyMonitor.h"
#include "world/PreyState.h"
#include "world/WorldLayers.h"

namespace {

using namespace Kestrune;

// The main scene as the game builds it, with the first rabbit of the home area as the target.
class HuntStateTest : public test::MainSceneFixture {
protected:
    // A constructor cannot hold a fatal ASSERT, so a failed start is only recorded here. The
    // rabbit stays null if it is not among the monitor's preys, which is why tests check it before
    // use.
    HuntStateTest() {
        EXPECT_TRUE(StartMainScene());
        monitor = engine.FindObjectOfType<PreyMonitor>();
        preHunt = engine.FindObjectOfType<PreHuntState>();
        hunt = engine.FindObjectOfType<HuntState>();
        model = OversightModel::Instance();
        for (AnimalPrey* creature : monitor->Preys())
            if (creature->Owner().Name() == "Rabbit_1") rabbit = creature;
    }
    // The final sequence slows the global time scale, and a test that ends inside it would
    // otherwise slow the next one too.
    ~HuntStateTest() override { engine::Time::SetTimeScale(1); }

    engine::GameObject* Wolf() const { return model->CurrentWolfTransform.Get(); }
    AnimalMovement* WolfMovement() const { return Wolf()->GetComponent<AnimalMovement>(); }

    // Wolf and rabbit stand on open ground of the home area, the rabbit offset by (dx, 0, dz).
    void Place(float dx, float dz) {
        WolfMovement()->WarpTo({-4, 0, -6});
        rabbit->Movement()->WarpTo({-4 + dx, 0, -6 + dz});
        Wolf()->transform.SetPosition({-4, 0, -6});
        rabbit->OwnerTransform().SetPosition({-4 + dx, 0, -6 + dz});
    }

    // The target is set before the change of state, so that the run is entered with its prey
    // already known.
    void StartRunAt(AnimalPrey& target) {
        monitor->SetTargetPrey(&target);
        Machine()->GoToState(StateNames::PreHunt);
    }

    // Goes straight to the chase and skips the run, so tests of the hunt need no distance to be
    // closed first.
    void StartHunt() {
        monitor->SetTargetPrey(rabbit);
        Machine()->GoToState(StateNames::Hunt);
    }

    PreyMonitor* monitor = nullptr;
    PreHuntState* preHunt = nullptr;
    HuntState* hunt = nullptr;
    OversightModel* model = nullptr;
    AnimalPrey* rabbit = nullptr;
};

// The limited-time event as the hunt reaches it.
class RecordingHooks : public ITimedEventHooks {
public:
    // Registers itself for its own lifetime, so a local variable in a test is enough to listen in,
    // and nothing points to it after the test returns.
    RecordingHooks() { engine::Service<ITimedEventHooks>::Register(this); }
    ~RecordingHooks() override { engine::Service<ITimedEventHooks>::Unregister(this); }
    void IncrementBattlesWon(AnimalType) override {}
    void IncrementHuntsCompleted(PreyType prey) override { hunts.push_back(prey); }
    void IncrementWolvesBred(int) override {}
    void IncrementWolvesEvolved(int) override {}
    std::vector<PreyType> hunts;
};

struct RunCase {
    const char* name;
    float dx, dz;  // squared distance dx² + dz²
    StateNames expected;
};

// Makes a failing parameter print as its name instead of raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class PreHuntDistanceTest : public HuntStateTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PreHuntDistanceTest, APreyCloserThanTwentySquaredButApartStartsTheChase) {
    ASSERT_NE(rabbit, nullptr);
    StartRunAt(*rabbit);
    ASSERT_EQ(Machine()->GetActiveState(), StateNames::PreHunt);
    // The states are entered first and the animals placed after, then a single update is run by
    // hand; the outcome thus depends on this distance alone.
    Place(GetParam().dx, GetParam().dz);
    preHunt->StateUpdate();
    EXPECT_EQ(Machine()->GetActiveState(), GetParam().expected);
}

// The limit is on the squared distance and is strict: 16 + 3.9 = 19.9 starts the hunt, while 16 +
// 4 = 20 does not. A distance of zero is left out as well, so a wolf exactly on top of its prey
// stays in the run.
INSTANTIATE_TEST_SUITE_P(Distances, PreHuntDistanceTest,
                         ::testing::Values(RunCase{"OnTop", 0, 0, StateNames::PreHunt},
                                           RunCase{"JustInside", 4, std::sqrt(3.9f), StateNames::Hunt},
                                           RunCase{"AtTwenty", 4, 2, StateNames::PreHunt},
                                           RunCase{"FarAway", 8, 0, StateNames::PreHunt}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             // Test names in gtest may hold only letters and digits and must
                             // differ within the suite, which these names do.
                             return std::string(info.param.name);
                         });

TEST_F(HuntStateTest, AFightingAnimalWithinReachFillsTheBattleRecordAndStartsTheBattle) {
    ASSERT_NE(rabbit, nullptr);
    BattleData::ClearData();
    // Set to the opposite of what the battle should start with, so the checks below show that the
    // run overwrites leftovers from an earlier battle.
    BattleData::SetCanSelectTeam(false);
    BattleData::SetIsQuestBattle(true);
    // Turns the rabbit into a fighter for this test; the run decides between hunt and battle by
    // the animal it meets.
    rabbit->isPrey = false;
    rabbit->animalType = AnimalType::GrisslyBear;
    StartRunAt(*rabbit);
    // While the run lasts, the wolf is on the battle layer and its target cannot be scared away;
    // the wolf's layer is put back once the run ends.
    EXPECT_EQ(Wolf()->Layer(), WorldLayers::BATTLE_ENTITY);
    EXPECT_FALSE(rabbit->canBeScared);
    // Squared distance 1 + 1 = 2, well inside reach.
    Place(1, 1);
    preHunt->StateUpdate();
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::Battle);
    EXPECT_EQ(Wolf()->Layer(), WorldLayers::HORSE);
    EXPECT_EQ(rabbit->Owner().Layer(), WorldLayers::ANIMAL);

    EXPECT_EQ(BattleData::BattleArea(), EnvironmentArea::GrisBear);
    const auto& team = BattleData::BattleTeam1Data().BattleEntityDatas();
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0]->Wolf(), model->SelectedWolf);
    const auto& opponents = BattleData::BattleTeam2Data().BattleEntityDatas();
    // One bear met in the world becomes three opponents in the battle.
    ASSERT_EQ(opponents.size(), 3u);
    for (const auto& opponent : opponents) {
        const auto* animal = dynamic_cast<const BattleAnimalData*>(opponent.get());
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->AnimalType(), AnimalType::GrisslyBear);
    }
    // The opponents need records of their own; a shared one would make the first two a single
    // animal.
    EXPECT_NE(opponents[0], opponents[1]);
    EXPECT_TRUE(BattleData::CanSelectTeam());
    EXPECT_FALSE(BattleData::IsQuestBattle());
    EXPECT_EQ(BattleData::AnimalFought(), AnimalType::GrisslyBear);
    EXPECT_EQ(BattleData::LockedCharacters(), std::vector{model->SelectedWolf});
    // The battle record is static, so it is emptied for the next test, and only after the last use
    // of the references into it.
    BattleData::ClearData();
}

TEST_F(HuntStateTest, ARunCalledOffOrLeftWithoutItsTargetReturnsToNormalAndGivesTheWolfBack) {
    ASSERT_NE(rabbit, nullptr);
    StartRunAt(*rabbit);
    EXPECT_TRUE(WolfMovement()->IsHunting);
    EXPECT_EQ(engine.FindObjectOfType<MainSceneUIManager>()->CurrentViewName(), ViewNames::ChaseView);
    // Calling off gives back everything the run took from the wolf: the hunting flag, its top
    // speed and its layer.
    preHunt->EndPreHunt();
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::Normal);
    EXPECT_FALSE(WolfMovement()->IsHunting);
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), AnimalMovement::RUN_TOP_SPEED);
    EXPECT_EQ(Wolf()->Layer(), WorldLayers::HORSE);
    // The target stays unable to flee, as the run left it.
    EXPECT_FALSE(rabbit->canBeScared);

    StartRunAt(*rabbit);
    engine::Destroy(&rabbit->Owner());
    // Destroying takes effect as frames pass, and the state then has to notice the loss in its own
    // update. The rabbit pointer is dead from here on and must not be used.
    RunFrames(2);
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::Normal);
}

TEST_F(HuntStateTest, TheWolfGoesBackToTheMovementPanelsSpeedAfterARunAndAHunt) {
    ASSERT_NE(rabbit, nullptr);
    auto* panel = engine.FindObjectOfType<HorseAnimatorUIParent>(true);
    ASSERT_NE(panel, nullptr);
    // The panel must steer this very wolf, or its speed setting would say nothing about the checks
    // that follow.
    ASSERT_EQ(panel->horseMover.Get(), WolfMovement());
    // Walk differs from the run's own speed, so a return to it can only come from the panel's
    // setting and not from a speed that was simply left alone.
    panel->currentMoveSpeed = MovementSpeed::Walk;
    StartRunAt(*rabbit);
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), AnimalMovement::RUN_TOP_SPEED);
    preHunt->EndPreHunt();
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), AnimalMovement::WALK_TOP_SPEED);
    StartHunt();
    // The hunt sets a third speed of its own, and its end has to lead back to the panel's choice
    // just as the run's does.
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), HuntState::REGULAR_TOP_SPEED);
    hunt->EndHuntMode(false);
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), AnimalMovement::WALK_TOP_SPEED);
}

struct DifficultyCase {
    int hunting;
    float difficulty;
};

TEST_F(HuntStateTest, DifficultyFallsWithTheWolfsHuntingDownToTheEasiestSetting) {
    ASSERT_TRUE(model->SelectedWolf);
    // More hunting skill makes the events easier. A straight line through the first two rows would
    // give about 0.17 at 300, so the 0.3 expected there is the floor at work.
    for (const DifficultyCase c : {DifficultyCase{0, 1}, {180, 0.5f}, {300, 0.3f}}) {
        model->SelectedWolf->SetHunting(c.hunting);
        hunt->SetHuntDifficulty();
        EXPECT_FLOAT_EQ(hunt->quickTimeManager->DifficultyPercent(), c.difficulty) << c.hunting;
    }
}

TEST_F(HuntStateTest, EachSuccessShrinksTheAllowedDistanceAndTheRequiredOneBringsTheSlowFinal) {
    ASSERT_NE(rabbit, nullptr);
    StartHunt();
    ASSERT_EQ(Machine()->GetActiveState(), StateNames::Hunt);
    QTE::SlideBarQTE chase;
    // The number of successes that brings the final, so the three good taps below cover first,
    // middle and last.
    chase.successfulTapsRequired = 3;
    const QTE::QuickTimeArgument success(&chase, 3, 4, true);
    const QTE::QuickTimeArgument failure(&chase, 0, 4, false);

    // 9² + 3² = 81 + 9 = 90.
    Place(9, 3);  // squared 90
    hunt->HandleHuntTap(failure);
    // A miss neither counts nor fixes a distance; zero means that none has been set yet.
    EXPECT_EQ(hunt->successfulQTEs, 0);
    EXPECT_FLOAT_EQ(hunt->fixedHunterSqrDistanceFromPrey, 0);
    hunt->HandleHuntTap(success);
    // One success cuts the distance to a third, 90 to 30, and gives the wolf a burst of speed.
    EXPECT_FLOAT_EQ(hunt->fixedHunterSqrDistanceFromPrey, 30);
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), HuntState::FAST_TOP_SPEED);
    EXPECT_TRUE(hunt->currentlyFaster);
    Place(9, 3);
    hunt->HandleHuntTap(success);
    // A third of the held 30, even though the animals were put back at 90 apart: the allowed
    // distance shrinks from success to success.
    EXPECT_FLOAT_EQ(hunt->fixedHunterSqrDistanceFromPrey, 10);
    EXPECT_FALSE(hunt->InFinalSequence());
    Place(9, 3);
    hunt->HandleHuntTap(success);
    // The third success meets the required count: the final starts, the counter goes back to zero
    // for it and time slows down.
    EXPECT_TRUE(hunt->InFinalSequence());
    EXPECT_EQ(hunt->successfulQTEs, 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), HuntState::FINAL_TIME_SCALE);
}

TEST_F(HuntStateTest, HuntModeEndedComesOnceTheStateIsNormalAgainAndOnlyAKillCounts) {
    ASSERT_NE(rabbit, nullptr);
    struct Ended {
        StateNames state;
        AnimalPrey* prey;
        PreyType kind;
        bool success;
    };
    std::vector<Ended> ended;
    auto c = hunt->HuntModeEnded.Subscribe([&](AnimalPrey* prey, PreyType kind, bool success) {
        // The state is recorded at the moment of the call, since a listener that starts something
        // new has to find the machine back in Normal already.
        ended.push_back({Machine()->GetActiveState(), prey, kind, success});
    });
    RecordingHooks events;
    int initiated = 0;
    // Compares addresses, so only a start that names this very rabbit is counted.
    auto i = hunt->HuntModeInitiated.Subscribe([&](AnimalPrey& prey) { initiated += &prey == rabbit; });
    // A success and then a failure, in this order; the check on ended[n].success below relies on
    // it.
    for (bool success : {true, false}) {
        StartHunt();
        hunt->EndHuntMode(success);
        hunt->EndHuntMode(success);  // a second end of the same hunt is no second report
    }
    EXPECT_EQ(initiated, 2);
    // The limited-time event hears of a kill when it lands, never from the end of a hunt.
    EXPECT_TRUE(events.hunts.empty());
    // Four calls to end, two reports. The size is checked fatally because the loop reads the
    // entries.
    ASSERT_EQ(ended.size(), 2u);
    for (std::size_t n = 0; n < ended.size(); ++n) {
        EXPECT_EQ(ended[n].state, StateNames::Normal);
        EXPECT_EQ(ended[n].prey, rabbit);
        EXPECT_EQ(ended[n].kind, PreyType::Rabbit);
        EXPECT_EQ(ended[n].success, n == 0);
    }
    EXPECT_EQ(Wolf()->Layer(), WorldLayers::HORSE);
    EXPECT_FALSE(WolfMovement()->IsHunting);
}

TEST_F(HuntStateTest, ASceneLoadedDuringTheFinalEventRunsAtFullSpeed) {
    ASSERT_NE(rabbit, nullptr);
    StartHunt();
    QTE::SlideBarQTE chase;
    chase.successfulTapsRequired = 1;
    hunt->HandleHuntTap(QTE::QuickTimeArgument(&chase, 1, 1, true));
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), HuntState::FINAL_TIME_SCALE);
    // The scene goes away while time is slowed, so the hunt gets no regular end. The scale is
    // global and would stay slow in the next scene unless leaving the hunt restores it. The
    // fixture's scene pointers are no longer valid after this.
    engine.LoadScene("Start");
    RunFrames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Start");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

// Three ways for a hunt to break off: its target is destroyed, another state takes over, or the
// final event finds no proper chase screen.
enum class Break { PreyGone, StateLeft, WrongChaseScreen };

struct BreakCase {
    const char* name;
    Break how;
};

void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class HuntBreakTest : public HuntStateTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(HuntBreakTest, AHuntCutShortLeavesFullSpeedTheMusicAndTheWolfAsTheyWere) {
    ASSERT_NE(rabbit, nullptr);
    StartHunt();
    std::vector<bool> results;
    auto c = hunt->HuntModeEnded.Subscribe(
        [&](AnimalPrey*, PreyType, bool success) { results.push_back(success); });
    // The view has to be swapped before the tap, because that tap starts the final event, which
    // needs the chase screen.
    if (GetParam().how == Break::WrongChaseScreen) {
        // An editor slip: the chase's name leads to another screen.
        UIViewLookup& views = engine.FindObjectOfType<MainSceneUIManager>()->views;
        for (std::size_t i = 0; i < views.keys.size(); ++i)
            if (views.keys[i] == ViewNames::ChaseView) views.values[i] = views.Find(ViewNames::Follow);
    }
    QTE::SlideBarQTE chase;
    chase.successfulTapsRequired = 1;
    // With one success required, this single tap goes straight to the final; in the wrong-screen
    // case it must end the hunt itself, so that case has no further step in the switch.
    hunt->HandleHuntTap(QTE::QuickTimeArgument(&chase, 1, 1, true));
    switch (GetParam().how) {
        case Break::PreyGone:
            ASSERT_FLOAT_EQ(engine::Time::TimeScale(), HuntState::FINAL_TIME_SCALE);
            engine::Destroy(&rabbit->Owner());
            // Time for the destroyed rabbit to go and for the hunt to notice it.
            RunFrames(2);
            // Exactly one report, and a failed one: a target that vanishes is not a kill.
            EXPECT_EQ(results, std::vector<bool>{false});
            break;
        case Break::StateLeft:
            ASSERT_FLOAT_EQ(engine::Time::TimeScale(), HuntState::FINAL_TIME_SCALE);
            Machine()->GoToState(StateNames::Normal);
            // Leaving through the state machine cleans up without reporting a result, unlike the
            // other two ways.
            EXPECT_TRUE(results.empty());
            break;
        case Break::WrongChaseScreen:
            EXPECT_EQ(results, std::vector<bool>{false});
            break;
    }
    // From here on the three ways must look the same: normal state and speed, a free wolf and no
    // quick-time event still playing.
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::Normal);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(WolfMovement()->IsHunting);
    EXPECT_FLOAT_EQ(WolfMovement()->TopSpeed(), AnimalMovement::RUN_TOP_SPEED);
    EXPECT_FALSE(hunt->quickTimeManager->IsPlaying());
    RunFor(1.5);  // the music's way back takes a second
    const SoundManager* sounds = engine::Service<SoundManager>::Find();
    EXPECT_FLOAT_EQ(sounds->MusicSource()->Volume(), 1);
    // The hunt's music plays on the second source; once it has faded out, the main source must be
    // back at full volume and alone.
    EXPECT_FALSE(sounds->SecondMusicSource()->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ways, HuntBreakTest,
                         ::testing::Values(BreakCase{"PreyGone", Break::PreyGone},
                                           BreakCase{"StateLeft", Break::StateLeft},
                                           BreakCase{"WrongChaseScreen", Break::WrongChaseScreen}),
                         [](const ::testing::TestParamInfo<BreakCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// What a hunt's kill gives, as the save holds it: the meat, the hunt quests' progress of both books
// and the limited-time event's points.
struct HuntSave {
    int meat = 0;
    int questProgress = 0;
    int eventPoints = 0;
    // Compares all three values at once, so a later check fails if any one of them is granted
    // twice or lost.
    bool operator==(const HuntSave&) const = default;
};

void PrintTo(const HuntSave& s, std::ostream* out) {
    *out << "meat " << s.meat << ", quests " << s.questProgress << ", event " << s.eventPoints;
}

// Read back from the stores, as a restarted game reads them.
HuntSave SavedHunt(engine::Engine& engine) {
    HuntSave saved;
    saved.meat = platform::Prefs::Second().GetInt("MeatSupply");
    // Meat and event points come straight from the preferences, while the quest count below is
    // summed over the quest books held by the scene's controllers. A controller without a book is
    // passed over, and only rabbit hunts count.
    saved.eventPoints = platform::Prefs::Second().GetInt("CurrentEventProgress");
    for (QuestController* controller : engine.FindObjectsOfType<QuestController>(true))
        if (QuestModel* book = controller->QuestsModel())
            for (const auto& quest : book->GetCurrentQuests())
                if (auto* hunt = dynamic_cast<const HuntQuest*>(quest.get());
                    hunt && hunt->AnimalToHunt == PreyType::Rabbit)
                    saved.questProgress += hunt->Progress();
    return saved;
}

// Where the game is left (the process killed, or quit) once the kill has landed.
enum class Moment { BlowLanded, ScreenShowing, CollectPressed, HuntOver };

struct MomentCase {
    const char* name;
    Moment moment;
};

void PrintTo(const MomentCase& c, std::ostream* out) {
    *out << c.name;
}

class HuntKillMomentTest : public HuntStateTest, public ::testing::WithParamInterface<MomentCase> {};

// The kill is granted and saved in the frame it lands: a game left at any later moment holds the
// meat, the quests' count and the event's points, once, and the reward screen adds nothing.
TEST_P(HuntKillMomentTest, AGameLeftAfterTheKillLandsKeepsWhatItWonOnce) {
    ASSERT_NE(rabbit, nullptr);
    HuntSave before = SavedHunt(engine);
    // The live amount replaces the saved one as the base, so the gain is measured right even if
    // the starting meat has not been written to the save yet.
    before.meat = SupplyContainer::MeatSupply().Amount();
    const int minMeat = rabbit->MinMeat;
    // The upper bound is exclusive but has to leave room for one value: with a minimum and maximum
    // of 5 it becomes 6, and the gain must be exactly 5.
    const int maxMeat = std::max(rabbit->MaxMeat, rabbit->MinMeat + 1);
    StartHunt();
    QTE::SlideBarQTE chase;
    chase.successfulTapsRequired = 1;
    hunt->HandleHuntTap(QTE::QuickTimeArgument(&chase, 1, 1, true));
    // One frame between the chase tap and the final tap, so that the final event is running when
    // its result arrives.
    RunFrames(1);
    hunt->HandleFinalTap(QTE::QuickTimeArgument(&chase, 1, 1, true));
    // Stops at the first frame in which the rabbit is dead, and the save is read with no frame in
    // between; a grant left to the reward screen would be missing from it.
    ASSERT_TRUE(RunUntil([&] { return rabbit->CurrentPreyState() == PreyState::DEAD; }, 3));
    const HuntSave won = SavedHunt(engine);
    EXPECT_GE(won.meat - before.meat, minMeat) << "granted in the frame the blow lands";
    EXPECT_LT(won.meat - before.meat, maxMeat);
    EXPECT_GT(won.questProgress, before.questProgress);
    EXPECT_GT(won.eventPoints, before.eventPoints);

    auto* rewards = engine.FindObjectOfType<RewardScreenController>(true);
    ASSERT_NE(rewards, nullptr);
    const Moment moment = GetParam().moment;
    // Leaving right after the blow skips the whole reward part and goes to the restart below.
    if (moment != Moment::BlowLanded) {
        ASSERT_TRUE(RunUntil([&] { return rewards->SequenceRunning(); }, 3));
        // Long enough for the screen to play its counting display, which must not change the save.
        RunFor(2.5);
        EXPECT_EQ(SavedHunt(engine), won) << "the screen only shows it";
    }
    // A finished hunt needs the button too, so both later moments press it.
    if (moment == Moment::CollectPressed || moment == Moment::HuntOver) {
        ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/RewardScreen/Parent/Collect"));
        RunFrames(1);
        EXPECT_EQ(SavedHunt(engine), won);
    }
    if (moment == Moment::HuntOver) {
        // The hunt closes only when the reward sequence has run out; the state is normal again
        // after that.
        ASSERT_TRUE(RunUntil([&] { return !rewards->SequenceRunning(); }, 3));
        RunFor(1);
        EXPECT_EQ(Machine()->GetActiveState(), StateNames::Normal);
    }
    EXPECT_EQ(SavedHunt(engine), won);

    // Left here: the restarted game holds the kill once and gives nothing more.
    Boot();
    // Waits until the old main scene is gone, so that the normal state awaited next is that of the
    // restarted game and not of the one just left. The scene pointers taken earlier are dead by
    // now.
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    RunFor(3);
    EXPECT_EQ(SavedHunt(engine), won);
    // The live amount has to match the save as well, which shows that loading it added nothing on
    // top.
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), won.meat);
}

INSTANTIATE_TEST_SUITE_P(Moments, HuntKillMomentTest,
                         ::testing::Values(MomentCase{"BlowLanded", Moment::BlowLanded},
                                           MomentCase{"ScreenShowing", Moment::ScreenShowing},
                                           MomentCase{"CollectPressed", Moment::CollectPressed},
                                           MomentCase{"HuntOver", Moment::HuntOver}),
                         [](const ::testing::TestParamInfo<MomentCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
