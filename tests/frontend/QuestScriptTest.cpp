#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

std::string LastLook(const std::string& output) {
    const std::size_t at = output.rfind("scene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

constexpr const char* OPEN_QUESTS =
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Quests\nwait 2\n";

TEST(QuestScriptTest, ANewPlayersFirstQuestIsFedDoneClaimedAndItsExperienceKeptAcrossARestart) {
    test::TempDir dir;
    // The first progress quest asks for one level of Midnight: its go button opens the wolf's
    // habitat, five meals raise it from 5 to 6, the notice that follows opens the log, and its claim button
    // pays the experience.
    std::string script =
        std::string("wait 3\n") + OPEN_QUESTS + "look\ntap Quests/Progress/List/Quest0/Go\nwait 3\n";
    for (int meal = 0; meal < 5; ++meal) script += "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n";
    // Once the growing-up cinematic ends the quest's notice comes up; its claim opens the log.
    script +=
        "wait 3\nlook\ntap QuestAchieved/Claim\nwait 2\nlook\ntap Quests/Progress/List/Quest0/Claim\n"
        "wait 2\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("quest.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Quest0: Raise your wolf's level\nXp: 10\nProgress |----------| 0/1\n"
                              "[Go]  (Quests/Progress/List/Quest0/Go)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Header: Quest complete!\n[Claim]  (QuestAchieved/Claim)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Progress |##########| 1/1\n[Claim]  (Quests/Progress/List/Quest0/Claim)"),
              std::string::npos)
        << run.output;
    const std::string claimed = LastLook(run.output);
    EXPECT_EQ(claimed.find("(Quests/Progress/List/Quest0/"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("Reward: +10 XP"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("Bar |##--------| 1/5"), std::string::npos) << "the progress chest counts it\n"
                                                                       << claimed;
    // Both books show, the daily one with the day's countdown.
    EXPECT_NE(claimed.find("Title: Daily\n"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("Countdown: New quests in 0d 23h 59m"), std::string::npos) << claimed;

    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", std::string("wait 3\nlook\n") + OPEN_QUESTS + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string log = LastLook(again.output);
    EXPECT_EQ(log.find("(Quests/Progress/List/Quest0/"), std::string::npos) << "the claim is kept\n" << log;
    EXPECT_NE(log.find("Quest1: Hunt rabbits"), std::string::npos) << log;
    const std::string main = LastLook(again.output.substr(0, again.output.size() - log.size()));
    EXPECT_NE(main.find("PlayerXP |#####-----| 10/20\n"), std::string::npos) << main;
}

TEST(QuestScriptTest, TheProgressChestFillsOverTwoLevelsOpensFromTheLogAndStaysOpenedAcrossARestart) {
    test::TempDir dir;
    // Levels 1 and 2 hold five quests, which fill the chest of the table's entry at level 3.
    const std::string open =
        std::string("wait 3\nconsole zukcompletequests2\nwait 4\ntap PlayerLevelUp/Ok\nwait 3\n") +
        OPEN_QUESTS + "look\ntap Quests/Progress/Chest/Open\nwait 3\nlog 12\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("open.txt", open)) + " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Quest0: Raise your wolf's level\nXp: 30\n"), std::string::npos) << "level 3\n"
                                                                                               << run.output;
    EXPECT_NE(run.output.find("Bar |##########| 5/5\n[Open chest]  (Quests/Progress/Chest/Open)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("chest opened: COMMON"), std::string::npos) << run.output;

    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", std::string("wait 3\n") + OPEN_QUESTS + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string log = LastLook(again.output);
    EXPECT_EQ(log.find("[Open chest]  (Quests/Progress/Chest/Open)"), std::string::npos) << log;
    EXPECT_NE(log.find("Bar |----------| 0/"), std::string::npos) << "the next span starts empty\n" << log;
}

}  // namespace
