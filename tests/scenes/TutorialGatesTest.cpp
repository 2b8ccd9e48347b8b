/*
 * Checks that certain Main screen buttons stay hidden and take no taps while the tutorial runs,
 * then return once it is over and after a restart. Each pass stores the state of a player fresh
 * from the wizard, boots the game, reveals two other buttons as a lesson would, and ends the
 * tutorial by skipping or playing it. Visibility is read from a text rendering of the screen, and
 * progress from the stored preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/BootFixture.h"
#include "app/MainSceneEventController.h"
#include "engine/GameObject.h"
#include "engine/ui/RenderText.h"
#include "engine/ui/UIInput.h"
#include "platform/ArrayPrefs.h"
#include "scenes/TutorialGates.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/UIParent.h"

namespace {

std::string Screen() {
    engine::ui::RenderTextOptions options;
    options.showPaths = true;
    return engine::ui::RenderText(options);
}

using Kestrune::MAIN_SCREEN_BUTTONS_HELD_BACK;

constexpr const char* MENU = "Screens/Main/Panels/MenuButton";
constexpr const char* HABITATS = "Screens/Main/BottomLeft/HabitatButton";

// The Main screen of a player who has just left the wizard, while the main tutorial runs and after.
class TutorialGatesTest : public test::BootFixture {
protected:
    TutorialGatesTest() { PastTheWizard(); }

    // Static and repeatable, because the test calls it again for each pass. The first pass stores
    // a finished tutorial, so the second needs a new install to see the lessons again.
    static void PastTheWizard() {
        NewInstall();
        Plain().SetString("Mode", "Tutorial");
        platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
        platform::ArrayPrefs::SetBool("PlayerNameSet", true);
        Second().SetString("PlayerName", "Grey Wind");
    }
    bool BootIntoNormal() {
        // Forgets the scenes of an earlier boot. Otherwise an old MainScene entry could satisfy
        // the wait below too soon.
        loadedScenes.clear();
        Boot();
        return RunUntil([this] {
            return !loadedScenes.empty() && loadedScenes.back() == "MainScene" &&
                   InMainSceneState(StateNames::Normal);
        });
    }
    // Every lesson ends as if the player did what it asked.
    void PlayThrough(Kestrune::TutorialEvent& event) {
        // The guard stops an event that never ends after 100 frames. The caller then notices
        // through its own check that the event is no longer running. Between lessons there may be
        // no active frame, and then the loop just lets a frame pass.
        for (int guard = 0; event.Running() && guard < 100; ++guard) {
            if (Kestrune::TutorialEventFrame* frame = event.ActiveFrame()) frame->EndFrame(false);
            RunFrames(1);
        }
    }

    static bool OnScreen(const char* path) {
        // The parentheses make the match exact. Without the closing one a path would also match
        // any longer path that begins with it, and without the opening one any path that ends with
        // it.
        return Screen().find(std::string("(") + path + ")") != std::string::npos;
    }
    static bool AllHeldBackOnScreen() {
        for (const char* path : MAIN_SCREEN_BUTTONS_HELD_BACK)
            if (!OnScreen(path)) return false;
        return true;
    }
    // Not the negation of AllHeldBackOnScreen: if one button shows and another does not, both
    // return false.
    static bool NoneHeldBackOnScreen() {
        for (const char* path : MAIN_SCREEN_BUTTONS_HELD_BACK)
            if (OnScreen(path)) return false;
        return true;
    }
    // What a lesson does to lead the player to a button: that button's panel group alone shows.
    void Reveal(const char* path) {
        engine::GameObject* button = engine::ui::UIInput::Find(path);
        ASSERT_TRUE(button) << path;
        auto* group = button->GetComponentInParent<Kestrune::UIParent>();
        ASSERT_TRUE(group) << path;
        group->SetCanShow(true);
        group->Show();
        RunFor(1);
    }
};

TEST_F(TutorialGatesTest, TheButtonsBesideALessonsButtonStayOffUntilTheTutorialIsOverAlsoAfterARestart) {
    for (bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "skipped" : "played through");
        PastTheWizard();
        ASSERT_TRUE(BootIntoNormal());
        auto* holder = engine.FindObjectOfType<Kestrune::TutorialEventHolder>();
        // A missing holder also ends up as a null event, so the single assertion below covers both
        // cases.
        Kestrune::TutorialEvent* event = holder ? holder->RunningEvent() : nullptr;
        ASSERT_TRUE(event);
        RunFor(1);

        Reveal(MENU);
        Reveal(HABITATS);
        EXPECT_TRUE(OnScreen(MENU));
        EXPECT_TRUE(OnScreen(HABITATS));
        RunFor(5);  // more than one poll
        EXPECT_TRUE(NoneHeldBackOnScreen()) << Screen();
        // A button missing from the rendered text might still react, so each path is tapped as
        // well.
        for (const char* path : MAIN_SCREEN_BUTTONS_HELD_BACK)
            EXPECT_FALSE(engine::ui::UIInput::TapPath(path)) << path << " takes no tap";

        if (skipped) {
            auto* controller = engine.FindObjectOfType<Kestrune::MainSceneEventController>();
            ASSERT_TRUE(controller);
            controller->SkipTutorial();
        } else {
            PlayThrough(*event);
        }
        // The end of the event and the stored completion are both checked before the wait for the
        // buttons, so a failure shows which stage went wrong.
        RunFrames(1);
        ASSERT_FALSE(event->Running());
        ASSERT_TRUE(Second().GetBool("TutorialIsComplete"));
        // Back at the gate's next look, at most 2 s of game time later.
        EXPECT_TRUE(RunUntil([] { return AllHeldBackOnScreen(); }, 2.1)) << Screen();
        EXPECT_TRUE(OnScreen(MENU) && OnScreen(HABITATS)) << Screen();
        EXPECT_TRUE(engine::ui::UIInput::TapPath("Screens/Main/BottomLeft/ShopButton"));
        RunFor(1);

        // A later start shows them with the rest of the Main screen.
        ASSERT_TRUE(BootIntoNormal());
        RunFor(1);
        // The mode was stored as Tutorial at the start of the pass, so Game shows that this start
        // is an ordinary one.
        EXPECT_EQ(Plain().GetString("Mode"), "Game");
        EXPECT_TRUE(AllHeldBackOnScreen()) << Screen();
        EXPECT_TRUE(OnScreen(MENU) && OnScreen(HABITATS)) << Screen();
    }
}

}  // namespace
