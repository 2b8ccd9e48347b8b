/*
 * Boots the whole app from different saved keys and checks where the player lands: in the story
 * intro, the tutorial or normal play. The "Mode" key moves from "Story" to "Tutorial" to "Game",
 * while dirty and complete flags tell an interrupted stage from a finished one. Each test seeds
 * the keys, calls Boot and runs frames until a landmark such as the playing intro or the Normal
 * state. A marker value then shows whether the save was kept or wiped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BootFixture.h"
#include "app/MainSceneEventController.h"
#include "app/MainTutorialStage.h"
#include "engine/Service.h"
#include "engine/ui/PointerInput.h"
#include "platform/ArrayPrefs.h"
#include "tutorial/cutscenes/CutsceneController.h"

namespace {

using Kestrune::MainTutorialStage;

// The keys the story and the main tutorial leave, as each stage of a first run has them.
class StoryBoardStateTest : public test::BootFixture {
protected:
    StoryBoardStateTest() { NewInstall(); }

    static constexpr const char* MARKER = "SomeWolfOwned";
    // The tutorial keys are read through Second(), unlike the storyboard flags, which go through
    // Flag and SetFlag.
    static constexpr const char* TUTORIAL_DIRTY = "tutorialmainscene_event_isDirty";
    static constexpr const char* TUTORIAL_DONE = "MainScene_tutorialmainscene_tutorial_isComplete";

    static void Mode(const char* mode) { Plain().SetString("Mode", mode); }
    // The default makes a missing key differ from a stored empty mode.
    static std::string Mode() { return Plain().GetString("Mode", "(none)"); }
    static bool Flag(const char* key) { return platform::ArrayPrefs::GetBool(key); }
    static void SetFlag(const char* key) { platform::ArrayPrefs::SetBool(key, true); }
    // Something the player owns, to tell a kept save from a wiped one.
    static void Own() { Second().SetInt(MARKER, 7); }
    // A wiped marker falls back to 0, so only the stored 7 counts as kept.
    static bool Kept() { return Second().GetInt(MARKER, 0) == 7; }
    // Wants exactly two of each card, so a grant that ran twice and gave four would fail as well.
    static bool HasBaseCards() {
        return Second().GetInt("ThunderRay", 0) == 2 && Second().GetInt("EarthBlast", 0) == 2;
    }
    static Kestrune::CutsceneController* Intro() {
        return engine::Service<Kestrune::CutsceneController>::Find();
    }
    // Early in a boot the service or its source may not exist yet, which counts as silence.
    // Comparing the clip keeps other music from passing.
    static bool StoryMusicPlaying() {
        const Kestrune::SoundManager* sound = engine::Service<Kestrune::SoundManager>::Find();
        const engine::AudioSource* music = sound ? sound->MusicSource() : nullptr;
        return music && music->IsPlaying() && music->clip == sound->story;
    }
    // Waits for the state and for the cutscene itself, since being in StoryBoard does not yet mean
    // that the intro is playing.
    bool RunUntilIntro() {
        return RunUntil(
            [this] { return InMainSceneState(StateNames::StoryBoard) && Intro() && Intro()->IsPlaying(); });
    }
    // Reads each of the intro's lines with a tap, as a player does.
    bool RunUntilStart() {
        // Counts frames across the calls of the condition below, which taps on frames 50, 100, 150
        // and so on until "Start" is active.
        int frames = 0;
        return RunUntil(
            [&] {
                if (++frames % 50 == 0) engine::ui::PointerInput::RecordTap({0, 0});
                return engine.ActiveSceneName() == "Start";
            },
            60);
    }
    // The known player of a current build who reached the tutorial stage through the wizard.
    static void PastTheWizard() {
        Mode("Tutorial");
        SetFlag("storyboard_isComplete");
        SetFlag("PlayerNameSet");
        Second().SetString("PlayerName", "Grey Wind");
    }
};

TEST_F(StoryBoardStateTest, ANewInstallPlaysTheIntroWithItsMusicAndEndsInStartAtTheTutorialStage) {
    // Skipping and playing through must leave the same keys and take the same path of scenes.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played through");
        platform::Prefs::ResetInMemory();
        loadedScenes.clear();
        Boot();
        ASSERT_TRUE(RunUntilIntro());
        EXPECT_EQ(Mode(), "Story");
        // Dirty without complete is what a quit at this moment would leave behind; the next test
        // seeds that pair by hand.
        EXPECT_TRUE(Flag("storyboard_isDirty"));
        EXPECT_FALSE(Flag("storyboard_isComplete"));
        EXPECT_TRUE(StoryMusicPlaying());
        if (skip) Intro()->SkipCutscene();
        ASSERT_TRUE(RunUntilStart());
        EXPECT_EQ(Mode(), "Tutorial");
        EXPECT_TRUE(Flag("storyboard_isComplete"));
        EXPECT_TRUE(Loader()->OfflineScene);
        // Compares the full list, so an extra load fails too. "Trans" stands before both
        // "MainScene" and "Start".
        EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Init", "Trans", "MainScene", "Trans", "Start"}));
        EXPECT_FALSE(HasBaseCards());
    }
}

TEST_F(StoryBoardStateTest, AQuitDuringTheIntroWipesTheSaveAtTheNextStart) {
    Mode("Story");
    SetFlag("storyboard_isDirty");
    Own();
    Boot();
    ASSERT_TRUE(RunUntilIntro());
    EXPECT_FALSE(Kept());
    // The wipe is followed by a fresh story stage, so the mode reads "Story" again and is not
    // missing.
    EXPECT_EQ(Mode(), "Story");
}

TEST_F(StoryBoardStateTest, TheTutorialStagePassesToNormalAndTheTutorialsCompletionGrantsTheBaseCards) {
    PastTheWizard();
    Own();
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    // Gives the tutorial time to start and write its dirty key after the state has become Normal.
    RunFrames(2);
    EXPECT_TRUE(Kept());
    // The tutorial started here and runs its lessons; skipped, it completes as played through would.
    EXPECT_TRUE(Second().GetBool(TUTORIAL_DIRTY));
    EXPECT_FALSE(Second().GetBool(TUTORIAL_DONE));
    // Reaching Normal does not move the stage on; the mode turns to "Game" once the tutorial
    // completes.
    EXPECT_EQ(Mode(), "Tutorial");
    EXPECT_FALSE(HasBaseCards());
    auto* controller = engine.FindObjectOfType<Kestrune::MainSceneEventController>();
    ASSERT_TRUE(controller);
    controller->SkipTutorial();
    RunFrames(2);
    EXPECT_TRUE(Second().GetBool(TUTORIAL_DONE));
    EXPECT_EQ(Mode(), "Game");
    EXPECT_TRUE(Second().GetBool("TutorialIsComplete"));
    EXPECT_TRUE(HasBaseCards());
}

TEST_F(StoryBoardStateTest, TheGameStageStartsNothing) {
    Mode("Game");
    SetFlag("storyboard_isComplete");
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    // Checks that the keys are absent rather than false or zero, because a written default would
    // already show that something had started.
    EXPECT_FALSE(Second().HasKey(TUTORIAL_DIRTY));
    EXPECT_FALSE(Second().HasKey("ThunderRay"));
    EXPECT_FALSE(Flag("storyboard_isDirty"));
}

TEST_F(StoryBoardStateTest, AnUnfinishedTutorialWipesTheSaveUnlessThePlayerBoughtSomething) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "never bought");
        platform::Prefs::ResetInMemory();
        PastTheWizard();
        // Dirty with no completion key marks a tutorial that was left halfway.
        Second().SetBool(TUTORIAL_DIRTY, true);
        if (bought) Second().SetBool("IAPPurchased", true);
        Own();
        Boot();
        if (bought) {
            ASSERT_TRUE(RunUntilNormal());
            RunFrames(2);
            EXPECT_TRUE(Kept());
            // A buyer is not sent through the tutorial again: the save stays, the stage jumps to
            // "Game" and the base cards are granted.
            EXPECT_EQ(Mode(), "Game");
            EXPECT_TRUE(HasBaseCards());
        } else {
            ASSERT_TRUE(RunUntilIntro());
            EXPECT_FALSE(Kept());
        }
    }
}

TEST_F(StoryBoardStateTest, ASaveOfAnEarlierBuildBootsAsAKnownPlayer) {
    // Earlier builds wrote no stage but marked the story complete at every start.
    SetFlag("storyboard_isComplete");
    Own();
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    EXPECT_TRUE(Kept());
    // No mode was stored, so the boot has to fill in what a finished player would have: the "Game"
    // stage, both completion flags and the cards, without starting the story or the tutorial.
    EXPECT_EQ(Mode(), "Game");
    EXPECT_TRUE(Second().GetBool("TutorialIsComplete"));
    EXPECT_TRUE(Flag("PlayerNameSet"));
    EXPECT_FALSE(Flag("storyboard_isDirty"));
    EXPECT_FALSE(Second().HasKey(TUTORIAL_DIRTY));
    EXPECT_TRUE(HasBaseCards());
}

}  // namespace
