/*
 * Checks how the main scene handles its tutorial, depending on the flags in the save: complete it
 * at once, start it, wipe the save or remove the controller. Most tests fill the preference
 * stores, boot the game and wait for the main scene. One builds a small tutorial by hand, so that
 * a lesson is certain to be waiting when it is skipped. A marker value in the second store shows
 * whether a save survived, and the last test calls the repair routine on a scene whose navigation
 * was switched off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootFixture.h"
#include "app/MainSceneEventController.h"
#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/camera/TouchCamera.h"
#include "engine/ui/UIInput.h"
#include "platform/ArrayPrefs.h"
#include "tutorial/steps/IProcess.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/MainSceneUIManager.h"
#include "world/MainViewNavigator.h"

namespace {

using Kestrune::MainSceneEventController;

// A lesson step that waits for the player until skipped.
struct WaitingStep : Kestrune::IProcess {
    // Doing nothing leaves the lesson unfinished, so the tutorial stays running until the test
    // skips it.
    void Play() override {}
    void ForceFinish() override {}
};

// The main scene at the tutorial stage: which saved flags complete the tutorial at once, wipe the save
// or leave it to the storyboard to start.
class MainSceneEventControllerTest : public test::BootFixture {
protected:
    // Gives every test the state of a new install before it adds its own flags.
    MainSceneEventControllerTest() { NewInstall(); }

    // A key that plays no part in the decisions under test, so it disappears only when the whole
    // save is wiped.
    static constexpr const char* MARKER = "SomeWolfOwned";

    // A save whose storyboard and naming are done and whose tutorial has not begun. Tests call
    // this first and then change single flags, since it would overwrite them.
    void PastTheWizard() {
        Plain().SetString("Mode", "Tutorial");
        platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
        platform::ArrayPrefs::SetBool("PlayerNameSet", true);
        Second().SetString("PlayerName", "Grey Wind");
        Second().SetInt(MARKER, 7);
    }
    // The default of 0 differs from the stored 7, so a missing key reads as wiped.
    static bool Kept() { return Second().GetInt(MARKER, 0) == 7; }
    static bool HasBaseCards() { return Second().GetInt("ThunderRay", 0) == 2; }
    // Null once the controller has been removed from the scene. The engine owns the object.
    MainSceneEventController* Controller() const {
        return engine.FindObjectOfType<MainSceneEventController>();
    }
};

// Any one of three flags is enough to complete the tutorial without running it. With none of them
// the tutorial starts and has to be skipped. Both ways must end in the same state: stage "Game",
// the complete flag, the base cards and a later first drop.
TEST_F(MainSceneEventControllerTest, TheSavedFlagsDecideBeforeTheTutorialStarts) {
    struct Case {
        const char* name;
        // Null means that no flag is set in this store, so the row named "fresh" adds nothing to
        // the prepared save.
        const char* plainFlag;   // set in the plain store (true)
        const char* secondFlag;  // set in the second store (true)
        bool wiped;
        bool ran;  // the tutorial was started this run
    };
    const Case cases[] = {
        {"event complete", nullptr, "MainScene_tutorialmainscene_tutorial_isComplete", false, false},
        {"tutorial complete", nullptr, "TutorialIsComplete", false, false},
        {"partially complete", "TutorialPartiallyComplete", nullptr, false, false},
        {"fresh", nullptr, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the stores must be emptied or the flags of one case
        // would decide the next.
        platform::Prefs::ResetInMemory();
        PastTheWizard();
        if (c.plainFlag) platform::ArrayPrefs::SetBool(c.plainFlag, true);
        if (c.secondFlag) Second().SetBool(c.secondFlag, true);
        // The list still ends in "MainScene" from the case before, which would end the wait below
        // before this boot has loaded anything.
        loadedScenes.clear();
        Boot();
        // The check for an empty list must come first, because back() on an empty vector is
        // undefined.
        ASSERT_TRUE(RunUntil([this] {
            return !loadedScenes.empty() && loadedScenes.back() == "MainScene" &&
                   InMainSceneState(StateNames::Normal);
        }));
        RunFrames(2);
        EXPECT_TRUE(Kept());
        if (c.ran) {
            // The tutorial runs its lessons; skipped, it completes as played through would.
            EXPECT_EQ(Plain().GetString("Mode"), "Tutorial");
            auto* controller = engine.FindObjectOfType<Kestrune::MainSceneEventController>();
            ASSERT_TRUE(controller);
            // Skipping takes the place of playing the lessons, after which the same checks apply
            // to this case as to the others.
            controller->SkipTutorial();
            RunFrames(2);
        }
        EXPECT_EQ(Plain().GetString("Mode"), "Game");
        EXPECT_TRUE(Second().GetBool("TutorialIsComplete"));
        EXPECT_TRUE(HasBaseCards());
        // The dirty flags record that the tutorial was started. A tutorial completed from a saved
        // flag never ran and leaves them unset.
        EXPECT_EQ(Second().GetBool("tutorialmainscene_event_isDirty"), c.ran);
        EXPECT_EQ(Second().GetBool("TutorialIsDirty"), c.ran);
        // The first drop comes two minutes after the tutorial, never at once over it.
        const auto drop = Kestrune::PreferencesUtility::GetDateTime("DailyRewardTime");
        ASSERT_TRUE(drop);
        EXPECT_TRUE(Kestrune::TimeProvider::TimeIsInFuture(*drop));
    }
}

// The storyboard is complete but the name was never set. This save is not repaired: it is wiped,
// and the marker goes with it.
TEST_F(MainSceneEventControllerTest, WithoutAPlayerNameTheSaveStartsOver) {
    PastTheWizard();
    platform::ArrayPrefs::SetBool("PlayerNameSet", false);
    Boot();
    // The scene name alone would be true before the wipe, so the wait also asks for the marker to
    // be gone.
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "MainScene" && !Kept(); }));
    // The key was stored as false, so its absence, rather than its value, shows that the store was
    // cleared.
    EXPECT_FALSE(Plain().HasKey("PlayerNameSet"));
}

// The controller belongs to the tutorial stage. At the two other stages both it and the button
// must be gone shortly after the main scene becomes active.
TEST_F(MainSceneEventControllerTest, OtherStagesRemoveTheControllerAndItsSkipButton) {
    for (const char* mode : {"Game", "Story"}) {
        SCOPED_TRACE(mode);
        platform::Prefs::ResetInMemory();
        Plain().SetString("Mode", mode);
        platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
        Boot();
        ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "MainScene"; }));
        RunFrames(2);
        EXPECT_EQ(Controller(), nullptr);
        EXPECT_EQ(engine::ui::UIInput::Find("TutorialSkipButton"), nullptr);
    }
}

// Runs without a boot: a holder, one event, one frame and one step that never finishes. This fixes
// the moment of the skip and lets the test count the notifications.
TEST_F(MainSceneEventControllerTest, TheSkipButtonCompletesARunningTutorialAndMovesToTheGameStage) {
    Plain().SetString("Mode", "Tutorial");
    platform::ArrayPrefs::SetBool("PlayerNameSet", true);
    MainSceneEventController* controller = nullptr;
    Kestrune::TutorialEventHolder* holder = nullptr;
    engine::GameObject* skip = nullptr;
    Build([&] {
        engine::GameObject* holderObject = Create("Holder");
        holder = holderObject->AddComponent<Kestrune::TutorialEventHolder>();
        engine::GameObject* eventObject = Create("Main", holderObject);
        auto* event = eventObject->AddComponent<Kestrune::TutorialEvent>();
        // Must match the name given to StartEvent below.
        event->uniqueEventName = "tutorialmainscene";
        auto* frame = Create("Lesson", eventObject)->AddComponent<Kestrune::TutorialEventFrame>();
        frame->frameProcesses.push_back(std::make_shared<WaitingStep>());
        event->tutorialEventFrames.emplace_back(frame);
        skip = Create("Skip");
        controller = Create("Controller")->AddComponent<MainSceneEventController>();
        // The references are set inside the Build callback, so they are in place before the first
        // frame runs.
        controller->eventHolder = holder;
        controller->tutorialSkipButton = skip;
    });
    int skipped = 0;
    int completed = 0;
    // TutorialSkipped holds a single function, while TutorialComplete takes subscribers; the
    // returned connection is kept so that the subscription lasts for the test.
    controller->TutorialSkipped = [&] { ++skipped; };
    auto connection = controller->TutorialComplete.Subscribe([&](Kestrune::TutorialEvent&) { ++completed; });
    RunFrames(1);
    // The button is hidden as long as the tutorial has not been started.
    EXPECT_FALSE(skip->ActiveSelf());
    // The storyboard's leaving step starts it; the lesson waits.
    ASSERT_TRUE(holder->StartEvent("tutorialmainscene"));
    RunFrames(1);
    // Starting the event does not change the stage; that happens on completion.
    EXPECT_EQ(Plain().GetString("Mode"), "Tutorial");
    controller->SkipTutorial();
    RunFrames(1);
    EXPECT_EQ(Plain().GetString("Mode"), "Game");
    EXPECT_TRUE(Second().GetBool("TutorialIsComplete"));
    // One skip raises both notifications exactly once, even with a frame run afterwards.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.Find("Skip"), nullptr);
}

// Switches navigation off as a popup or a broken flow might leave it, then expects one call to
// enable both the navigator and the camera's touch input.
TEST_F(MainSceneEventControllerTest, RepairSwitchesTheMainSceneControlsBackOn) {
    Plain().SetString("Mode", "Game");
    platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    auto* mainUI = engine.FindObjectOfType<Kestrune::MainSceneUIManager>();
    // The navigator is reached through a type that does not offer Enabled or Owner, hence the cast
    // to Component. A missing UI manager gives null and stops the test at the assertion.
    auto* navigator = mainUI ? dynamic_cast<engine::Component*>(mainUI->MainViewNavigator()) : nullptr;
    ASSERT_TRUE(navigator);
    auto* touch = navigator->Owner().GetComponentInChildren<engine::TouchCamera>(true);
    mainUI->DisableNavigation();
    // Without this the test could pass on a navigator that was never disabled.
    ASSERT_FALSE(navigator->Enabled());
    // The scene's own controller is removed at the "Game" stage, so the test adds one and gives it
    // the UI manager by hand.
    auto* controller = Create("Repair")->AddComponent<MainSceneEventController>();
    controller->mainUI = mainUI;
    controller->RepairScene();
    EXPECT_TRUE(navigator->Enabled());
    ASSERT_TRUE(touch);
    EXPECT_TRUE(touch->Enabled());
}

}  // namespace
