/*
 * Loads the real main scene and checks the state the player rests in: what entering it switches
 * on, and which events lead out of it. A tap on a creature is simulated by having the monitor
 * announce it. The state then either charges energy and moves to the hunt, or stays where it is.
 * The tests read the state machine directly after an event, without running frames, so the
 * transitions are expected to happen within the call.
 */
#include <gtest/gtest.h>

#include "BootFixture.h"
#include "app/NormalState.h"
#include "game/ScenePart.h"
#include "progression/quests/ProgressQuestController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/currencies/EnergyContainer.h"
#include "world/AnimalPrey.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/PreyMonitor.h"

namespace {

using namespace Kestrune;

// The main scene as the game builds it, entered offline.
class NormalStateTest : public test::BootFixture {
protected:
    // The order is fixed: the sound service must exist before the scene is loaded, and the scene
    // needs its two frames before the lookups. The three pointers belong to the engine and are
    // valid as long as the scene is.
    NormalStateTest() {
        // The sound service normally arrives with "Init"; this test starts in the main scene.
        auto* scripts = Create("ScriptsDDOL");
        for (int i = 0; i < 3; ++i) scripts->AddComponent<engine::AudioSource>();
        ::test::AddServiceIfFree<Kestrune::SoundManager>(scripts)->AssignClips(
            engine::AudioClipLibrary::Shared());
        engine.LoadScene("MainScene");
        RunFrames(2);
        normal = engine.FindObjectOfType<NormalState>();
        energy = engine.FindObjectOfType<EnergyContainer>();
        monitor = engine.FindObjectOfType<PreyMonitor>();
    }

    // Taps a creature: the monitor raises PreyTargeted with it.
    void Tap(bool isPrey, PreyType type) {
        // Each call leaves one more creature in the scene; only the two fields set here differ
        // between them.
        auto* creature = Create("Creature")->AddComponent<AnimalPrey>();
        creature->isPrey = isPrey;
        creature->preyType = type;
        monitor->AnnounceTargeted(*creature);
    }

    NormalState* normal = nullptr;
    EnergyContainer* energy = nullptr;
    PreyMonitor* monitor = nullptr;
};

// By the time the constructor has returned, the machine has already passed through the storyboard,
// which is why that is the previous state.
TEST_F(NormalStateTest, MainSceneStartsInStoryBoardAndRestsInNormal) {
    ASSERT_TRUE(InMainSceneState(StateNames::Normal));
    EXPECT_EQ(Machine()->previousActiveStateIndice, StateNames::StoryBoard);
    auto* ui = engine.FindObjectOfType<MainSceneUIManager>();
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Main);
    EXPECT_TRUE(engine.FindObjectOfType<AreaPreyActivityController>()->PreyActive());
    EXPECT_TRUE(engine.FindObjectOfType<AreaUnlockController>()->IsInitialized());
    EXPECT_FALSE(monitor->HidingOverlays());
    EXPECT_TRUE(MainMusicPlaying());
}

// Going to the state that is already active is not ignored: the view is shown again and both
// events fire once.
TEST_F(NormalStateTest, EnteringNormalAgainShowsTheMainScreenAgainAndTellsListeners) {
    auto* ui = engine.FindObjectOfType<MainSceneUIManager>();
    int changes = 0;
    auto viewChanged = ui->OnViewChanged.Subscribe([&] { ++changes; });
    int initiated = 0;
    auto c = normal->NormalStateInitiated.Subscribe([&] { ++initiated; });
    Machine()->GoToState(StateNames::Normal);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(initiated, 1);
}

// One tap with the energy before it and the state and energy expected after it.
struct TapCase {
    bool isPrey;
    PreyType type;
    int energyBefore;
    StateNames expectedState;
    int expectedEnergy;
};

// Prey is paid for on the tap: the rabbit costs 20, so 19 is refused and 20 leaves 0, and the
// giraffe costs 40, so 100 leaves 60. A refused tap takes nothing. An animal that is not prey
// enters the hunt for free, even with 0 energy.
TEST_F(NormalStateTest, TappedCreaturesEnterPreHuntOnlyWhenPaidForPrey) {
    const TapCase cases[] = {
        {false, PreyType::Null, 0, StateNames::PreHunt, 0},  // a fighting animal pays in the battle
        {false, PreyType::Giraffe, 5, StateNames::PreHunt, 5},
        {true, PreyType::Rabbit, 19, StateNames::Normal, 19},  // too little energy: stays Normal
        {true, PreyType::Rabbit, 20, StateNames::PreHunt, 0},
        {true, PreyType::Giraffe, 100, StateNames::PreHunt, 60},
        {true, PreyType::Sheep, 0, StateNames::Normal, 0},
    };
    for (const TapCase& c : cases) {
        // An accepted tap leaves the machine in PreHunt, where taps have no effect, so each case
        // has to start from Normal again.
        Machine()->GoToState(StateNames::Normal);
        energy->Energy->SetAmount(c.energyBefore);
        Tap(c.isPrey, c.type);
        EXPECT_EQ(Machine()->GetActiveState(), c.expectedState)
            << static_cast<int>(c.type) << " " << c.energyBefore;
        EXPECT_EQ(energy->Energy->Amount(), c.expectedEnergy) << static_cast<int>(c.type);
    }
}

// There is enough energy for the rabbit, so the unchanged 100 shows that the state, not the price,
// stopped the tap.
TEST_F(NormalStateTest, ATapOutsideTheNormalStateTargetsNothing) {
    energy->Energy->SetAmount(100);
    Machine()->GoToState(StateNames::PreHunt);
    Tap(true, PreyType::Rabbit);
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::PreHunt);
    EXPECT_EQ(energy->Energy->Amount(), 100);
}

TEST_F(NormalStateTest, BattleQuestStartEntersBattle) {
    engine.FindObjectOfType<ProgressQuestController>()->AnnounceBattleQuestStarted();
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::Battle);
}

}  // namespace
