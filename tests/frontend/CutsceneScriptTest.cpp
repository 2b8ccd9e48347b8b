#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --developer --save " + (dir.Path() / "save").string() +
           " --seed 6 --script " + script + " 2>&1";
}

int Saved(const test::TempDir& dir, const char* key) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    return db ? db->Plain().GetInt(key, -1) : -1;
}

constexpr const char* OPEN_QUESTS =
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Quests\nwait 2\n";

// Reaching level 2 plays the cutscene after level 1; quitting in its middle leaves it owed, so the
// next start plays it again from its start, and the quest log after it plays the one before level 2.
TEST(CutsceneScriptTest, AQuitDuringTheLevelCutsceneReplaysItAtTheNextStartAndTheQuestLogPlaysTheNext) {
    test::TempDir dir;
    const std::string first =
        dir.Write("first.txt",
                  "wait 3\ntap DailyReward/Claim\nwait 1\n"
                  "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
                  "console zukaddplayerxp100\nwait 2.5\nlook\ntouch 640 360\nwait 0.2\nlook\nquit\n");
    auto run = test::RunProcess(Kestrune(dir, first));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find("cutscene: A cub grows, 2.0 of 6.0 s\nspeaker: Midnight: Look how fast I can\n"),
        std::string::npos)
        << run.output;
    // The touch finishes the line being typed.
    EXPECT_NE(run.output.find("speaker: Midnight: Look how fast I can run now!\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(Saved(dir, "ShowCutscene"), 1);

    std::string second = "wait 3.5\nlook\n";
    for (int line = 0; line < 3; ++line) second += "wait 1\ntouch 640 360\nwait 0.1\nlook\ntouch 640 360\n";
    second += "wait 8\nlook\n" + std::string(OPEN_QUESTS) +
              "look\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\nquit\n";
    auto replay = test::RunProcess(Kestrune(dir, dir.Write("second.txt", second)));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    // From its start again: the first run was quit at 2.3 s.
    EXPECT_NE(replay.output.find("cutscene: A cub grows, 1.8 of 6.0 s"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find("speaker: Boomer: Fast enough to keep up with me?"), std::string::npos)
        << replay.output;
    EXPECT_NE(replay.output.find("cutscene: The first hunt, "), std::string::npos) << replay.output;
    const std::size_t last = replay.output.rfind("\nscene: ");
    ASSERT_NE(last, std::string::npos) << replay.output;
    EXPECT_EQ(replay.output.find("cutscene: ", last), std::string::npos) << replay.output;
    EXPECT_EQ(Saved(dir, "ShowCutscene"), 0);
    EXPECT_EQ(Saved(dir, "IsPreLevelCutscene"), 0);
}

// The replay menu is Menu, Game tab, Cutscenes: it lists what the level reached and replays it.
TEST(CutsceneScriptTest, TheReplayMenuListsTheIntroAndReplaysItWithoutSaving) {
    test::TempDir dir;
    const std::string script = dir.Write(
        "menu.txt",
        "wait 3\ntap DailyReward/Claim\nwait 1\n"
        "tap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
        "tap Menu/Tabs/Game/Cutscenes\nwait 1\nlook\ntap Cutscenes/List/Entry0/Watch\nwait 1.5\nlook\n"
        "tap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\nquit\n");
    auto run = test::RunProcess(Kestrune(dir, script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("The pack's first night"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cutscene: The pack's first night, "), std::string::npos) << run.output;
    EXPECT_EQ(Saved(dir, "ShowCutscene"), -1);
}

}  // namespace
