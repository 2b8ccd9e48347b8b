/*
 * Drives the cutscene player through level-ups, the quest log, skips, queued requests, replays and
 * theatre mode, and judges it by what a player would notice and by two saved keys.
 * SHOW_CUTSCENE_KEY is 1 while a level-up's post-level cutscene is unfinished;
 * IS_PRE_LEVEL_CUTSCENE_KEY is 1 while a pre-level one is owed to the next opening of the quest
 * log. Each test builds the scene with BuildPlayer, makes a request, then steps time with Watch,
 * which fills the list of started cutscenes while an event subscription counts the ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "tutorial/cutscenes/CutsceneTestSupport.h"

namespace {

using Kestrune::CutsceneController;

class CutsceneControllerTest : public test::CutsceneFixture {};

TEST_F(CutsceneControllerTest, ALevelUpPlaysThePostLevelCutsceneAndOwesThePreLevelOne) {
    BuildPlayer(1);
    // Reaching level 2 plays post-level slot 1 (the level just left), and later pre-level slot 2
    // (the level reached).
    hub->LevelUpTo(2);
    Watch(0.3);
    EXPECT_EQ(Playing(), "post1");
    EXPECT_EQ(Key(CutsceneController::SHOW_CUTSCENE_KEY), 1);
    Watch(4);
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(Key(CutsceneController::SHOW_CUTSCENE_KEY), 0);
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 1);

    controller->QuestsOpened();
    Watch(4);
    EXPECT_EQ(started, (std::vector<std::string>{"post1", "pre2"}));
    EXPECT_EQ(endedCount, 2);
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 0);
    // Nothing is owed now: the quest log plays nothing.
    controller->QuestsOpened();
    Watch(1);
    EXPECT_EQ(endedCount, 2);
}

TEST_F(CutsceneControllerTest, AnInterruptedPostLevelCutsceneReplaysAtTheNextStart) {
    // The keys are written before BuildPlayer because the cutscene player acts on them as it
    // starts. Level 2 with these values resumes at post-level slot 1.
    platform::Prefs::Plain().SetInt(CutsceneController::SHOW_CUTSCENE_KEY, 1);
    platform::Prefs::Plain().SetInt(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY, 0);
    BuildPlayer(2);
    Watch(4);
    EXPECT_EQ(started, (std::vector<std::string>{"post1"}));
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 1);
}

TEST_F(CutsceneControllerTest, AnInterruptedPreLevelCutsceneWaitsForTheQuestLog) {
    platform::Prefs::Plain().SetInt(CutsceneController::SHOW_CUTSCENE_KEY, 1);
    platform::Prefs::Plain().SetInt(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY, 1);
    BuildPlayer(2);
    Watch(1);
    EXPECT_TRUE(started.empty());
    controller->QuestsOpened();
    Watch(4);
    EXPECT_EQ(started, (std::vector<std::string>{"pre2"}));
}

TEST_F(CutsceneControllerTest, AnEmptySlotRaisesTheEndAfterATenthOfASecond) {
    BuildPlayer(1);
    hub->LevelUpTo(1);  // post-level slot 0 is empty
    // The key already shows the pre-level cutscene as owed, although the end event has not been
    // raised yet.
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 1);
    // The two waits bracket the delay: 0.08 s is too early, 0.08 + 0.04 = 0.12 s is past the
    // tenth.
    Watch(0.08);
    EXPECT_EQ(endedCount, 0);
    Watch(0.04);
    EXPECT_EQ(endedCount, 1);
    EXPECT_TRUE(started.empty());
    // Past the end of the array: the same.
    controller->InitialiseCutscene(9, false, true, false);
    Watch(0.12);
    EXPECT_EQ(endedCount, 2);
}

class CutsceneSkipTest : public test::CutsceneFixture, public ::testing::WithParamInterface<double> {};

TEST_P(CutsceneSkipTest, ASkipEndsTheCutsceneOnceAlsoDuringTheOpeningFade) {
    BuildPlayer(1);
    hub->LevelUpTo(2);
    Watch(GetParam());
    controller->SkipCutscene();
    // The second skip, in the same frame, must not raise another end.
    controller->SkipCutscene();
    Watch(1.5);
    EXPECT_EQ(endedCount, 1);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(controller->Director()->IsPlaying());
    EXPECT_EQ(Key(CutsceneController::SHOW_CUTSCENE_KEY), 0);
    // Longer than the 2 s cutscene, so a natural end still pending after the skip would show up as
    // a second count.
    Watch(3);
    EXPECT_EQ(endedCount, 1);
}

INSTANTIATE_TEST_SUITE_P(DuringTheFadeAndWhilePlaying, CutsceneSkipTest, ::testing::Values(0.05, 1.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and refuses duplicates, so another value on the same side of
                             // 0.5 needs a name of its own.
                             return std::string(info.param < 0.5 ? "DuringTheOpeningFade" : "WhilePlaying");
                         });

TEST_F(CutsceneControllerTest, RequestsWhileOnePlaysWaitAndEachEndsOnce) {
    BuildPlayer(1);
    controller->InitialiseCutscene(1, false, false, false);
    controller->InitialiseCutscene(2, true, false, false);
    controller->InitialiseCutscene(0, false, false, false);  // empty: only its end
    Watch(1);
    // Asked for while post1 is still playing, so the intro joins the end of the queue.
    controller->StartStoryboard();
    Watch(12);
    EXPECT_EQ(started, (std::vector<std::string>{"post1", "pre2", "intro"}));
    // Four requests give four ends but only three starts, since the empty slot 0 never plays.
    EXPECT_EQ(endedCount, 4);
}

TEST_F(CutsceneControllerTest, AReplayLeavesTheSavedKeysAndRestoresTheLevel) {
    BuildPlayer(3);
    platform::Prefs::Plain().SetInt(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY, 1);
    controller->InitialiseCutscene(1, false, false, false);
    Watch(0.3);
    // While the replay runs, the level reported is that of the cutscene, not the player's 3; the
    // end puts the 3 back.
    EXPECT_EQ(controller->CutsceneLevel(), 1);
    Watch(4);
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(Key(CutsceneController::SHOW_CUTSCENE_KEY), 0);
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 1);
    EXPECT_EQ(controller->CutsceneLevel(), 3);
}

TEST_F(CutsceneControllerTest, FadesEndAtExactlyBlackAndClear) {
    BuildPlayer(1);
    controller->fadeDuration = 0.3f;  // not a whole number of frames
    hub->LevelUpTo(2);
    Watch(1.0);
    EXPECT_EQ(fade->Alpha(), 0.0f) << "cleared after the opening fade";
    // The comparison is exact on purpose: a fade that stopped a little short of black would let
    // this run out its 3 s and fail the next line.
    RunUntil([&] { return fade->Alpha() == 1.0f; }, 3);
    EXPECT_EQ(fade->Alpha(), 1.0f);
    Watch(3);
    EXPECT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(CutsceneControllerTest, TheatreModePlaysPreAndPostInTurnThenALevelUpOnlyItsOwn) {
    BuildPlayer(1);
    controller->WatchAllCutscenes(1);
    Watch(20);
    // From 1 the order is post1, pre2, post2, then pre3, whose empty slot ends the run without a
    // start.
    EXPECT_EQ(started, (std::vector<std::string>{"post1", "pre2", "post2"}));
    EXPECT_EQ(Key(CutsceneController::SHOW_CUTSCENE_KEY), 0);
    EXPECT_EQ(Key(CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 0) << "written by the empty pre(3)";
    started.clear();
    // Were theatre mode still on, pre2 would follow post1 without the quest log being opened.
    hub->LevelUpTo(2);
    Watch(5);
    EXPECT_EQ(started, (std::vector<std::string>{"post1"}));
}

TEST_F(CutsceneControllerTest, TheIntroShowsItsSkipButtonTrackAndHidesTheLogosAtItsEnd) {
    BuildPlayer(1);
    controller->StartStoryboard();
    Watch(0.3);
    EXPECT_EQ(Playing(), "intro");
    // Switched on by hand, as BuildPlayer leaves the button hidden and the check after the intro
    // would otherwise prove nothing.
    storyboard->skipButton->Owner().SetActive(true);
    Watch(4);
    EXPECT_EQ(endedCount, 1);
    EXPECT_FALSE(storyboard->skipButton->Owner().ActiveSelf());
    EXPECT_FALSE(storyboard->gameLogo->Owner().ActiveSelf());
    EXPECT_FALSE(storyboard->plindorLogo->Owner().ActiveSelf());
}

}  // namespace
