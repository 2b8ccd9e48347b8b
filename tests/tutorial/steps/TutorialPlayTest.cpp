/*
 * Plays small tutorials from start to end with the real dialogue panel, pointing arrow and
 * buttons, and then checks how the main scene sets up its own. BuildTutorial puts three frames in
 * order: one that shows the skip button, one that speaks and one that points. Taps move the event
 * along, and each lesson's last steps undo what it showed. The shop button is the exception, as
 * the first lesson disables it and the second enables it again. The last test uses the main scene
 * fixture and needs its preferences written before the scene starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TutorialTestSupport.h"
#include "app/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "support/game/MainSceneFixture.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/ToggleTutorialFrame.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "ui/UITestScene.h"
#include "ui/framework/PointingArrow.h"

namespace {

using namespace Kestrune;
using Script = std::vector<std::shared_ptr<IProcess>>;

// A two-lesson tutorial on a small screen: the skip button comes first, then a message that waits
// for a tap, then the arrow on a button that waits for a tap.
class TutorialPlayTest : public test::UITestScene {
protected:
    void BuildTutorial() {
        Build([&] {
            panel = Container("Speech", 1)->AddComponent<TutorialDialogue>();
            arrow = Container("Arrow", 1)->AddComponent<PointingArrow>();
            shop = AddButton("Shop", "Shop");
            skip = AddButton("Skip", "Skip");
            holder = Create("Tutorials")->AddComponent<TutorialEventHolder>();
            event = Create("Main", &holder->Owner())->AddComponent<TutorialEvent>();
            event->uniqueEventName = "main";
            // The cleanup takes down whatever a skipped lesson left on screen.
            auto* cleanup = Create("Cleanup", &event->Owner())->AddComponent<test::ScriptFrame>();
            // Both steps run after a skip at any point, so they must cope with an arrow or panel
            // that is already hidden or was not shown yet.
            cleanup->script = [this]() -> Script {
                return {std::make_shared<HidePointToUIProcess>(arrow),
                        std::make_shared<HideDialogueProcess>(panel)};
            };
            event->cleanupFrame = cleanup;
            auto* toggle = Create("ShowSkip", &event->Owner())->AddComponent<ToggleTutorialFrame>();
            toggle->skipButton = skip;
            toggle->tutorial = event;
            auto* hello = Create("Hello", &event->Owner())->AddComponent<test::ScriptFrame>();
            // The steps run one after another, and the wait holds the frame until a tap arrives.
            // The shop is disabled first, so the player cannot use it while the message is up. The
            // local frame pointer is captured by value because the script runs after this function
            // has returned.
            hello->script = [this, hello]() -> Script {
                return {std::make_shared<ToggleButtonProcess>(shop, false),
                        std::make_shared<ShowDialogueProcess>(panel, TutorialDialogueData{"Hi", "Tap on", 0}),
                        std::make_shared<WaitForUserInputProcess>(hello),
                        std::make_shared<HideDialogueProcess>(panel, hello)};
            };
            auto* point = Create("PointShop", &event->Owner())->AddComponent<test::ScriptFrame>();
            point->script = [this, point]() -> Script {
                PointingArrowData at{&shop->Owner(), {0, -1, 0}, 40, 0};
                // The shop is enabled in the very last step, after the arrow is gone, so a normal
                // end leaves it usable.
                return {std::make_shared<ShowPointToUIProcess>(arrow, at),
                        std::make_shared<WaitForUserInputProcess>(point),
                        std::make_shared<HidePointToUIProcess>(arrow, point),
                        std::make_shared<ToggleButtonProcess>(shop, true)};
            };
            // This order is the playing order. The skip frame ends as soon as it starts, which
            // makes Hello the first active frame a test sees. The explicit base type is needed
            // because the list mixes two frame classes.
            for (TutorialEventFrame* frame : std::vector<TutorialEventFrame*>{toggle, hello, point})
                event->tutorialEventFrames.emplace_back(frame);
        });
        RunFrames(1);
    }
    void Tap() {
        // The point must not hit the skip button, since that would force the event to complete
        // instead of ending the current wait.
        engine::ui::PointerInput::RecordTap({5000, 5000});
        RunFrames(1);
    }

    TutorialDialogue* panel = nullptr;
    PointingArrow* arrow = nullptr;
    engine::ui::Button* shop = nullptr;
    engine::ui::Button* skip = nullptr;
    TutorialEventHolder* holder = nullptr;
    TutorialEvent* event = nullptr;
};

TEST_F(TutorialPlayTest, ATwoLessonTutorialIsPlayedByTaps) {
    BuildTutorial();
    ASSERT_EQ(holder->StartEvent("main"), event);
    EXPECT_EQ(event->activeFrameName(), "Hello");
    EXPECT_TRUE(panel->Showing());
    // Switched off by the lesson: it takes no taps and the screen does not list it.
    EXPECT_FALSE(shop->Enabled());
    EXPECT_EQ(Screen().find("[Shop]"), std::string::npos);
    EXPECT_NE(Screen().find("[Skip]"), std::string::npos);
    Tap();
    // Hiding the panel takes some time, so the second lesson is checked after a short run and not
    // right after the tap.
    RunFor(0.3);
    EXPECT_EQ(event->activeFrameName(), "PointShop");
    EXPECT_FALSE(panel->Showing());
    EXPECT_EQ(arrow->Target(), &shop->Owner());
    Tap();
    RunFor(0.6);
    EXPECT_FALSE(event->Running());
    EXPECT_FALSE(event->forceCompleted());
    EXPECT_FALSE(arrow->Active());
    EXPECT_TRUE(shop->Enabled());
    EXPECT_NE(Screen().find("[Shop]"), std::string::npos);
    // BuildTutorial sets no dataKeyPrefix, so the holder's flag is read under the bare event name.
    EXPECT_TRUE(platform::Prefs::Second().GetBool("main"));
}

TEST_F(TutorialPlayTest, TheSkipButtonEndsTheTutorialMidLesson) {
    BuildTutorial();
    holder->StartEvent("main");
    Tap();
    RunFor(0.3);
    ASSERT_TRUE(arrow->Active());
    // The event is waiting in PointShop here, so the lesson's own step that hides the arrow has
    // not run; the cleanup has to do it.
    ASSERT_TRUE(TapPath("Skip"));
    EXPECT_TRUE(event->forceCompleted());
    EXPECT_FALSE(event->Running());
    EXPECT_FALSE(arrow->Active());
    EXPECT_TRUE(event->IsComplete());
    // Gives any leftover step time to act; the name must still be that of the skipped lesson.
    RunFor(2);
    EXPECT_EQ(event->activeFrameName(), "PointShop");
}

class MainSceneTutorialTest : public test::MainSceneFixture {};

TEST_F(MainSceneTutorialTest, TheMainSceneHoldsItsTutorialWithTheSharedPanelArrowAndHiddenSkip) {
    // A player just past the first-run wizard: the main scene starts the main tutorial.
    platform::Prefs::Plain().SetString("Mode", "Tutorial");
    platform::ArrayPrefs::SetBool("PlayerNameSet", true);
    ASSERT_TRUE(StartMainScene());
    auto* holder = engine.FindObjectOfType<TutorialEventHolder>();
    ASSERT_TRUE(holder);
    TutorialEvent* event = holder->GetTutorialEvent("tutorialmainscene");
    ASSERT_TRUE(event);
    EXPECT_TRUE(engine.FindObjectOfType<TutorialDialogue>(true));
    auto* arrow = engine.FindObjectOfType<PointingArrow>(true);
    ASSERT_TRUE(arrow);
    auto* camera = engine::Camera::Main();
    EXPECT_EQ(arrow->gameCamera.Get(), camera);
    engine::GameObject* skip = engine::ui::UIInput::Find("TutorialSkipButton");
    // The button may be absent or just inactive at this point; either way the player cannot see
    // it.
    EXPECT_TRUE(!skip || !skip->ActiveInHierarchy());
    // It locks the scene first; the skip button comes with the second lesson, which counts the
    // tutorial as done for a player who quits from then on.
    EXPECT_TRUE(event->Running());
    EXPECT_EQ(event->activeFrameName(), "InitializeTutorial");
    EXPECT_FALSE(holder->GetEventCompletionStatus("tutorialmainscene"));
    // One second is enough for the first frame to end by itself, so no tap is needed to reach
    // Welcome.
    RunFor(1);
    EXPECT_EQ(event->activeFrameName(), "Welcome");
    EXPECT_TRUE(holder->GetEventCompletionStatus("tutorialmainscene"));
    skip = engine::ui::UIInput::Find("TutorialSkipButton");
    ASSERT_TRUE(skip);
    EXPECT_TRUE(skip->ActiveInHierarchy());
}

}  // namespace
