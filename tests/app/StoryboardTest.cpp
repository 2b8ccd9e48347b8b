#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "app/IIntroCutscene.h"
#include "app/Storyboard.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"

namespace {

struct FakeIntro : Kestrune::IIntroCutscene {
    void StartStoryboard() override { ++starts; }
    void SkipCutscene() override { ended.Raise(); }
    engine::Sink<>& CutsceneEnded() override { return ended; }
    std::string CurrentSpeaker() const override { return {}; }
    std::string CurrentLine() const override { return {}; }
    int starts = 0;
    engine::Event<> ended;
};

class StoryboardTest : public test::EngineFixture {
protected:
    StoryboardTest() {
        platform::Prefs::ResetInMemory();
        engine::Service<Kestrune::IIntroCutscene>::Register(&intro);
    }
    ~StoryboardTest() override { engine::Service<Kestrune::IIntroCutscene>::Unregister(&intro); }

    int Run() {
        int finished = 0;
        Build([&] {
            Create("Storyboard")->AddComponent<Kestrune::Storyboard>()->OnStoryboardFinished = [&] { ++finished; };
        });
        RunFrames(1);
        intro.SkipCutscene();
        RunFrames(1);
        return finished;
    }

    FakeIntro intro;
};

TEST_F(StoryboardTest, ANewInstallPlaysTheIntroAndEndsAtTheTutorialStage) {
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(intro.starts, 1);
    EXPECT_EQ(platform::Prefs::Plain().GetString("Mode"), "Tutorial");
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("storyboard_isComplete"));
}

TEST_F(StoryboardTest, APlayerPastTheStoryGetsNoIntroAndNoDirtyMark) {
    for (const char* mode : {"Tutorial", "Game"}) {
        platform::Prefs::ResetInMemory();
        platform::Prefs::Plain().SetString("Mode", mode);
        EXPECT_EQ(Run(), 0) << mode;
        EXPECT_EQ(intro.starts, 0) << mode;
        EXPECT_FALSE(platform::ArrayPrefs::GetBool("storyboard_isDirty")) << mode;
        EXPECT_EQ(platform::Prefs::Plain().GetString("Mode"), mode);
    }
}

}  // namespace
