#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnownPlayerSave.h"
#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

std::string LastLook(const std::string& output) {
    // A look starts a line with "scene: "; a cutscene's line ends in it too.
    const std::size_t at = ("\n" + output).rfind("\nscene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

// One claw at the bull: the ability, the arrow over the bull, then the blow's quick-time event. A
// slide bar is tapped `looks` tenths of a second on, with its needle on the target; a blow that
// brings dots (`looks` 0) lets them pass. The half seconds after it see the next turn come.
std::string Claw(int looks) {
    std::string script = "tap Battle/AbilityBar/Slot0\nwait 1\ntap Arrow_Bull_2/ArrowSprite\n";
    for (int i = 0; i < (looks ? looks : 30); ++i) script += looks ? "wait 0.1\nlook\n" : "wait 0.1\n";
    if (looks) script += "tap QuickTime/Bar/Frame\n";
    for (int i = 0; i < 12; ++i) script += "wait 0.5\nlook\n";
    return script;
}

// The first battle: the lesson's two claws with the bull held back around them, then five more with
// the bull still held until it falls; the reward screen's continue goes back to the world.
std::string BattleLesson() {
    std::string script = "tap Battle/Start/Button\nwait 4\n";
    for (int looks : {19, 19, 19, 0, 0, 19, 19}) script += Claw(looks);
    return script + "wait 20\ntap RewardScreen/Parent/Continue\nwait 3\nlook\n";
}

// The main tutorial's lessons, one script line group each, as a new player of seed 3 meets them once
// the wizard is behind them (the main scene starts the tutorial):
// the welcome waits for a touch anywhere, the walk for a touch on its marker's point, the quest log
// is opened through the menu, the hunting quest's go turns the camera to a rabbit, whose overlay
// starts the hunt; the chase's needle is on its target 4.1 s after that tap, the final blow's 1.3 s
// after the chase's; then the habitats, where five meals grow Midnight up. Back in the world the
// two done quests are claimed, the second one levelling the player up (its cutscene skipped, its
// popup closed), and the log is opened again for the battle quest, whose battle is won by taps.
const std::vector<std::string> LESSONS = {
    "wait 4\nlook\n",
    "touch 434 475\nwait 2\nlook\n",
    "touch 434 475\nwait 2\nlook\ntouch 634 364\nwait 4\nlook\n",
    "touch 434 475\nwait 1\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest1/Go\nwait 4\nlook\n",
    "tap Overlays/Rabbit_1/Hunt\nwait 4.1\ntap QuickTime/Bar/Frame\nwait 1.3\ntap QuickTime/Bar/Frame\n"
    "wait 6\nlook\n",
    "tap RewardScreen/Parent/Collect\nwait 3\nlook\n",
    "tap QuestAchieved/Later\nwait 2\nlook\ntap Screens/Main/BottomLeft/HabitatButton\nwait 3\nlook\n",
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 7\nlook\n",
    "wait 1\ntap Screens/Habitat/Panels/ReturnToMain\nwait 2\nlook\n",
    "touch 434 475\nwait 1\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait "
    "1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest1/Claim\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest0/Claim\nwait 2\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\n"
    "tap PlayerLevelUp/Ok\nwait 2\nlook\n",
    "touch 434 475\nwait 2\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest2/Go\nwait 6\nlook\n",
    BattleLesson(),
};

std::string Lessons(std::size_t count) {
    std::string script;
    for (std::size_t i = 0; i < count && i < LESSONS.size(); ++i) script += LESSONS[i];
    return script;
}

TEST(TutorialScriptTest, ANewPlayerPlaysTheMainTutorialToItsEndAndARestartDoesNotBringItBack) {
    test::TempDir dir;
    test::SeedTutorialPlayer(dir.Path() / "save");
    auto run = test::RunProcess(Kestrune(dir, dir.Write("tutorial.txt", Lessons(LESSONS.size()))));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::size_t at = 0;
    for (const char* expected : {
             "tutorial: tutorialmainscene, frame Welcome, step 4 of 5\n"
             "speech: Welcome to the pack!: Welcome, young alpha! Midnight is your first wolf.",
             "[Tutorial/Skip]  (TutorialSkipButton)",
             "frame MoveToPoint, step 3 of 9\nspeech: Run: Tap the ground to run there.",
             "frame MoveToPoint, step 9 of 9\narrow: over MoveToPointEffectTut, touch 634 364",
             "frame OpenQuestLog, step 7 of 8\narrow: points at UI Root/Screens/Main/Panels/MenuButton",
             "frame GoToHuntQuest, step 5 of 8\nspeech: Your first hunt: Tap Go on the hunting quest.\n"
             "arrow: points at UI Root/Quests/Progress/List/Quest1/Go",
             "frame TapRabbit, step 9 of 11\narrow: over Rabbit_1",
             "[Collect]  (RewardScreen/Parent/Collect)",
             "frame OpenHabitats, step 7 of 9\nspeech: Your habitats: Your wolves live in their habitats.",
             "frame FeedWolf, step 9 of 13\nspeech: Feeding: Feed Midnight until it is grown up.\n"
             "arrow: points at UI Root/Screens/Habitat/HabitatUI/Feed/FeedButton",
             "frame BackToMain, step 4 of 9\nspeech: Back to the world: Midnight is grown up.",
             "arrow: points at UI Root/Screens/Habitat/Panels/ReturnToMain",
             "frame OpenQuestLogToClaim, step 3 of 8\nspeech: Claim your quests: Both quests are done.",
             "frame ClaimHuntQuest, step 3 of 4\narrow: points at UI Root/Quests/Progress/List/Quest1/Go",
             "frame ClaimWolfQuest, step 3 of 4\narrow: points at UI Root/Quests/Progress/List/Quest0/Go",
             "[Ok]  (PlayerLevelUp/Ok)",
             "frame LevelUp, step 2 of 5",
             "frame OpenQuestLogForBattle, step 7 of 8\narrow: points at UI "
             "Root/Screens/Main/Panels/MenuButton",
             "frame GoToBattleQuest, step 5 of 8\nspeech: To the battle: Tap Go on the battle quest.\n"
             "arrow: points at UI Root/Quests/Progress/List/Quest2/Go",
             "Button: Escape",
             "frame StartBattle, step 4 of 7\nspeech: Ready to fight: Tap Start to begin the battle.\n"
             "arrow: points at UI Root/Battle/Start/Button",
             "battle: fighting",
             "frame Battle, step 10 of 25",
             // The player's second turn comes after the bull's one blow.
             "frame Battle, step 16 of 25\narrow: points at UI Root/Battle/AbilityBar/Slot0",
             "frame Battle, step 20 of 25",
             "battle: over | battle won",
         }) {
        const std::size_t found = run.output.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "after position " << at << ": " << expected << "\n"
                                            << run.output;
        at = found;
    }
    EXPECT_NE(run.output.find("frame HuntRabbit, step 5 of 5"), std::string::npos) << run.output;
    const std::string end = LastLook(run.output);
    EXPECT_NE(end.find("scene: MainScene | state: Normal | view: Main"), std::string::npos) << end;
    EXPECT_EQ(end.find("tutorial:"), std::string::npos) << end;
    EXPECT_EQ(end.find("TutorialSkipButton"), std::string::npos) << end;
    EXPECT_NE(end.find("wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 6"), std::string::npos) << end;
    EXPECT_NE(end.find("PlayerLevel: 2"), std::string::npos) << end;
    EXPECT_NE(end.find("(Screens/Main/ChestSlots/ChestButton)"), std::string::npos) << end;

    auto again = test::RunProcess(Kestrune(dir, dir.Write("again.txt", "wait 3\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string restarted = LastLook(again.output);
    EXPECT_NE(restarted.find("state: Normal"), std::string::npos) << restarted;
    EXPECT_EQ(restarted.find("tutorial:"), std::string::npos) << restarted;
}

TEST(TutorialScriptTest, SkippedAtAnyOfSixLessonsThePlayerIsBackInTheGameWithTheControlsWorking) {
    // After the welcome's message, while walking to the marker, in the quest log, while feeding,
    // while claiming the quests and at the battle quest's message after the level-up.
    for (std::size_t lessons : {1u, 3u, 4u, 8u, 11u, 13u}) {
        test::TempDir dir;
        test::SeedTutorialPlayer(dir.Path() / "save");
        const std::string script =
            Lessons(lessons) + "tap TutorialSkipButton\nwait 3\nlook\ntouch 693 261\nwait 1\nlook\n";
        auto run = test::RunProcess(Kestrune(dir, dir.Write("skip.txt", script)));
        ASSERT_EQ(run.exitCode, 0) << lessons << "\n" << run.output;
        const std::string end = LastLook(run.output);
        EXPECT_NE(end.find("state: Normal | view: Main"), std::string::npos) << lessons << "\n" << end;
        EXPECT_EQ(end.find("tutorial:"), std::string::npos) << lessons << "\n" << end;
        EXPECT_NE(end.find("(Screens/Main/Panels/MenuButton)"), std::string::npos) << lessons << "\n" << end;
        EXPECT_NE(end.find("MOVING"), std::string::npos) << "the touch walks the wolf\n"
                                                         << lessons << "\n"
                                                         << end;
    }
}

}  // namespace
