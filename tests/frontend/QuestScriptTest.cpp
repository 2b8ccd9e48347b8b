/*
 * Plays the quest log by script: a quest is fulfilled, claimed and paid, the progress chest fills
 * and is opened, and the top level is reached. Most checks compare printed text that spans several
 * lines, which ties a caption, its bar and its button together. `Looks` and `LastLook` cut the
 * output into screens at "scene: ". Each test then starts the game again on the same save, except
 * the one that opens the chest from the level-up panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

// The save's path is the same for each call with one `dir`, so a second run continues the first.
std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

// The screens printed by the script's `look`s, in order.
std::vector<std::string> Looks(const std::string& output) {
    // A screen reaches from its "scene: " to just before the next one, the last to the end of the
    // output; anything printed between two looks belongs to the earlier one. Output without a
    // screen gives an empty list.
    std::vector<std::string> looks;
    for (std::size_t at = output.find("scene: "); at != std::string::npos;) {
        const std::size_t next = output.find("scene: ", at + 1);
        looks.push_back(output.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return looks;
}

// Returns the end of the output unchanged, so its length can be used to cut that screen off again.
// Without a screen the result is empty.
std::string LastLook(const std::string& output) {
    const std::size_t at = output.rfind("scene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

// Has no wait at the start, so a script must first wait until the world screen is up.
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
    // Once the growing-up cinematic ends the quest's notice comes up; its claim opens the log. The claim's
    // experience floats up and fades; then the daily tab and its chest's contents.
    script +=
        "wait 3\nlook\ntap QuestAchieved/Claim\nwait 2\nlook\ntap Quests/Progress/List/Quest0/Claim\n"
        "look\nwait 2\nlook\ntap Quests/Tabs/TabButtons/Daily\nwait 2\nlook\n"
        "tap Quests/Daily/Chest/Contents\nwait 3\nlook\ntap ChestContents/Close\nwait 3\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("quest.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One text over three lines: the caption, the reward and the empty bar must stand directly
    // above this quest's Go button, not somewhere else on the screen.
    EXPECT_NE(run.output.find("Quest0: Raise your wolf's level\nXp: 10\nProgress |----------| 0/1\n"
                              "[Go]  (Quests/Progress/List/Quest0/Go)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Header: Quest complete!\n[Claim]  (QuestAchieved/Claim)"), std::string::npos)
        << run.output;
    // The same quest after the meals: the bar is full at 1/1 and the button under it has turned
    // from Go into Claim.
    EXPECT_NE(run.output.find("Progress |##########| 1/1\n[Claim]  (Quests/Progress/List/Quest0/Claim)"),
              std::string::npos)
        << run.output;
    std::vector<std::string> looks = Looks(run.output);
    // By index: 0 the log at the start, 1 the notice, 2 the log it opens, 3 right after the claim,
    // 4 two seconds later, 5 the daily tab, 6 its chest's contents, 7 the log again. A `look`
    // added to the script shifts the ones behind it.
    ASSERT_EQ(looks.size(), 8u) << run.output;
    EXPECT_NE(looks[2].find("quest log: Progress tab | tap Quests/Tabs/TabButtons/Daily for the other"),
              std::string::npos)
        << looks[2];
    // The countdown belongs to the daily tab, where it is expected further down, so here it would
    // mean that both tabs are listed.
    EXPECT_EQ(looks[2].find("Countdown:"), std::string::npos) << "one book at a time\n" << looks[2];
    // There is no wait between the claim's tap and this `look`, because the floating reward is
    // gone two seconds later. The claimed quest must have left the list by then.
    const std::string& claimed = looks[3];
    EXPECT_EQ(claimed.find("(Quests/Progress/List/Quest0/"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("floating reward: 10 XP"), std::string::npos) << claimed;
    // One of two quests is half the bar, so 5 of its 10 cells are filled.
    EXPECT_NE(claimed.find("Bar |#####-----| 1/2\n[Contents]  (Quests/Progress/Chest/Contents)"),
              std::string::npos)
        << "the progress chest counts it\n"
        << claimed;
    EXPECT_EQ(looks[4].find("floating reward"), std::string::npos) << "it has faded\n" << looks[4];
    const std::string& daily = looks[5];
    EXPECT_NE(daily.find("quest log: Daily tab"), std::string::npos) << daily;
    EXPECT_EQ(daily.find("(Quests/Progress/"), std::string::npos) << daily;
    EXPECT_NE(daily.find("[Contents]  (Quests/Daily/Chest/Contents)\nCountdown: New quests in 0d 23h 59m"),
              std::string::npos)
        << daily;
    // The text stops after the underscore, so the rest of the chest's kind is left open.
    EXPECT_NE(looks[6].find("chest contents of DAILY_"), std::string::npos) << looks[6];
    EXPECT_NE(looks[6].find("Heading: Resources"), std::string::npos) << looks[6];
    EXPECT_NE(looks[7].find("quest log: Daily tab"), std::string::npos) << "back in the log\n" << looks[7];

    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", std::string("wait 3\nlook\n") + OPEN_QUESTS + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string log = LastLook(again.output);
    EXPECT_EQ(log.find("(Quests/Progress/List/Quest0/"), std::string::npos) << "the claim is kept\n" << log;
    EXPECT_NE(log.find("Quest1: Hunt rabbits"), std::string::npos) << log;
    // `log` is the tail of the output, so dropping as many characters as it has leaves the text up
    // to the screen before it: the world screen, printed before the menu was opened.
    const std::string main = LastLook(again.output.substr(0, again.output.size() - log.size()));
    // A new player's bar reads 0/20; the claimed 10 experience make it 10/20, half of the 10
    // cells.
    EXPECT_NE(main.find("PlayerXP |#####-----| 10/20\n"), std::string::npos) << main;
}

TEST(QuestScriptTest, TheFilledProgressChestWaitsThroughALevelUpOpensFromTheLogAndStaysOpenedAcrossARestart) {
    test::TempDir dir;
    // Level 1's two quests fill the chest of the table's entry at level 2, the tutorial's chest; left
    // unopened, it waits as that kind through the level-up to 3.
    const std::string open =
        std::string("wait 3\nconsole zukcompletequests2\nwait 4\ntap PlayerLevelUp/Ok\nwait 3\n") +
        OPEN_QUESTS + "look\ntap Quests/Progress/Chest/Open\nwait 3\nlog 12\n";
    // `--developer` is added to the runs that use `console`; the restart below does without it.
    auto run = test::RunProcess(Kestrune(dir, dir.Write("open.txt", open)) + " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Quest0: Raise your wolf's level\nXp: 30\n"), std::string::npos) << "level 3\n"
                                                                                               << run.output;
    EXPECT_NE(run.output.find("Bar |##########| 2/2\n[Open chest]  (Quests/Progress/Chest/Open)"),
              std::string::npos)
        << run.output;
    // This line comes from the `log 12` at the end of the script, not from a `look`.
    EXPECT_NE(run.output.find("chest opened: TUTORIAL"), std::string::npos) << run.output;

    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", std::string("wait 3\n") + OPEN_QUESTS + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string log = LastLook(again.output);
    // An opened chest that came back after the restart would show its button again. The empty bar
    // is matched only up to the slash, so the number of quests in the next span may change.
    EXPECT_EQ(log.find("[Open chest]  (Quests/Progress/Chest/Open)"), std::string::npos) << log;
    EXPECT_NE(log.find("Bar |----------| 0/"), std::string::npos) << "the next span starts empty\n" << log;
}

// Fills the chest with the same console command as the test before, but takes the other way to it:
// the panel is not closed with Ok, and the chest is opened by the button on it.
TEST(QuestScriptTest, TheLevelUpThatFillsTheProgressChestOffersToOpenItFromTheLevelUpPanel) {
    test::TempDir dir;
    const std::string script =
        "wait 3\nconsole zukcompletequests2\nwait 4\nlook\ntap PlayerLevelUp/QuestChest/Chest/Open\nwait 3\n"
        "log 12\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("levelup.txt", script)) + " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("PlayerLevelUp: 3\n"), std::string::npos) << run.output;
    // The path under the full bar begins with the panel's name, which tells this button from the
    // log's own one.
    EXPECT_NE(run.output.find("Bar |##########| 2/2\n[Open chest]  (PlayerLevelUp/QuestChest/Chest/Open)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("chest opened: TUTORIAL"), std::string::npos) << run.output;
}

// The console completes the levels' quests up to the top level; from the next start the log's progress
// tab says that the game is finished.
TEST(QuestScriptTest, AtTheTopLevelTheProgressTabShowsThatEveryLevelIsFinished) {
    test::TempDir dir;
    const std::string climb =
        "wait 3\ntap DailyReward/Claim\nwait 1\nconsole zukcompletequests20\nwait 8\n"
        "console zukcompletequests20\nwait 8\ntap PlayerLevelUp/Ok\nwait 3\n" +
        std::string(OPEN_QUESTS) + "look\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("climb.txt", climb)) + " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Runs on the save of the climb, without the console, so the finished state has to come from
    // what was stored.
    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", std::string("wait 3\n") + OPEN_QUESTS + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string log = LastLook(again.output);
    EXPECT_NE(log.find("quest log: Progress tab"), std::string::npos) << log;
    EXPECT_NE(log.find("Finished: You have finished every level!\n"), std::string::npos) << log;
}

}  // namespace
