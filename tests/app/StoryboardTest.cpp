/*
 * Runs the storyboard component beside a cutscene player that has nothing to play, so the story
 * stage passes within one simulated second. Run builds both, counts the finish callbacks and
 * removes the player again; the tests then read the resulting mode and flags from the preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "app/Storyboard.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "tutorial/cutscenes/CutsceneController.h"

namespace {

// The cutscene player without an intro of its own: a request plays nothing and ends at once.
class StoryboardTest : public test::EngineFixture {
protected:
    StoryboardTest() { platform::Prefs::ResetInMemory(); }

    // Returns how often the storyboard reported its end: 1 for a new install, 0 for a player past
    // the story.
    int Run() {
        int finished = 0;
        Kestrune::CutsceneController* player = nullptr;
        Build([&] {
            player = ::test::AddService<Kestrune::CutsceneController>(Create("Cutscenes"));
            Create("Storyboard")->AddComponent<Kestrune::Storyboard>()->OnStoryboardFinished = [&] {
                ++finished;
            };
        });
        // Subscribed before time advances, so an intro that ends at once is still counted.
        auto ended = player->CutsceneEnded.Subscribe([this] { ++introsEnded; });
        RunFor(1);
        // The player is a registered service and a test may call Run again, so it is destroyed
        // here and given a frame to go before the next one is built.
        engine.Destroy(&player->Owner());
        RunFrames(1);
        return finished;
    }

    int introsEnded = 0;
};

TEST_F(StoryboardTest, ANewInstallPlaysTheIntroAndEndsAtTheTutorialStage) {
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(introsEnded, 1);
    EXPECT_EQ(platform::Prefs::Plain().GetString("Mode"), "Tutorial");
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("storyboard_isComplete"));
}

TEST_F(StoryboardTest, APlayerPastTheStoryGetsNoIntroAndNoDirtyMark) {
    for (const char* mode : {"Tutorial", "Game"}) {
        platform::Prefs::ResetInMemory();
        // Run only adds to this counter, so each mode has to start it from zero.
        introsEnded = 0;
        platform::Prefs::Plain().SetString("Mode", mode);
        EXPECT_EQ(Run(), 0) << mode;
        EXPECT_EQ(introsEnded, 0) << mode;
        EXPECT_FALSE(platform::ArrayPrefs::GetBool("storyboard_isDirty")) << mode;
        EXPECT_EQ(platform::Prefs::Plain().GetString("Mode"), mode);
    }
}

}  // namespace
