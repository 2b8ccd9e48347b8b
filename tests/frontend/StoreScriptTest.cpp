/*
 * Runs the game with scripted store commands, then checks both what it printed and the gems it
 * left in the save. ReadGems opens prefs.db after the process has ended, so the tests see what was
 * really stored. The size of a pack depends on the player's test group, so expected totals follow
 * the group found in the save. The restart test starts the game three times on one directory, and
 * each start meets the state the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "PrefsFile.h"
#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// The gems the save holds and whether the player is in the second test group (whose packs double).
struct SavedGems {
    int gems = -1;  // the starting 20 while nothing changed them
    bool secondGroup = false;
};

// Returns -1 gems when the rows cannot be read. No expected total equals that, so an unreadable
// save fails a test and does not pass as the starting 20.
SavedGems ReadGems(const test::TempDir& dir) {
    SavedGems saved;
    const auto rows = test::ReadPrefsRows(dir.Path() / "save" / "prefs.db");
    if (!rows) return saved;
    // Set only once the rows are read: from here on a missing gem row counts as 20, and a missing
    // group row leaves the player in the first group.
    saved.gems = 20;
    if (const auto gems = rows->find("second/GemSupply"); gems != rows->end())
        saved.gems = std::stoi(gems->second);
    if (const auto group = rows->find("second/isBSample"); group != rows->end())
        saved.secondGroup = group->second == "1";
    return saved;
}

TEST(StoreScriptTest, ABoughtGemPackIsInTheSave) {
    test::TempDir dir;
    const std::string script = "wait 3\nstore\nbuy plindor.qy.gems_1\nwait 1\n";
    const auto result = test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("plindor.qy.gems_1"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("$0.99"), std::string::npos) << result.output;
    const SavedGems saved = ReadGems(dir);
    // Gives 120 gems in the first group and 220 in the second.
    EXPECT_EQ(saved.gems, 20 + (saved.secondGroup ? 200 : 100)) << result.output;
}

// The game is stopped after the grant is saved and before the store hears of it: at the next start
// the store delivers the purchase again, and it is confirmed without a second grant.
TEST(StoreScriptTest, APurchaseTheStoreNeverHeardOfIsGrantedOnceAcrossARestart) {
    test::TempDir dir;
    // `store lose` has to stand before `buy`, as it decides how the purchase after it ends. All
    // three runs use the same directory and so the same save.
    const auto first = test::RunProcess(Kestrune(
        dir,
        "--seed 2 --script " + dir.Write("a.txt", "wait 3\nstore lose\nbuy plindor.qy.gems_1\nwait 1\n")));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const SavedGems granted = ReadGems(dir);
    // The group is read once, after the first run, and the same pack size serves the checks of the
    // later runs.
    const int pack = granted.secondGroup ? 200 : 100;
    EXPECT_EQ(granted.gems, 20 + pack) << first.output;
    const auto again =
        test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("b.txt", "wait 3\nlog\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("was granted before; confirmed only"), std::string::npos) << again.output;
    // A second grant would show here as 220 instead of 120, or as 420 instead of 220 in the second
    // group.
    EXPECT_EQ(ReadGems(dir).gems, 20 + pack) << again.output;
    // A third start shows that the confirmation lasted: the purchase is not delivered again, so
    // the message must be absent.
    const auto third =
        test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("c.txt", "wait 3\nlog\n")));
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(third.output.find("was granted before"), std::string::npos) << third.output;
    EXPECT_EQ(ReadGems(dir).gems, 20 + pack);
}

TEST(StoreScriptTest, AForgedReceiptGrantsNothingAndThePlayerIsTold) {
    test::TempDir dir;
    const std::string script = "wait 3\nstore forge\nbuy plindor.qy.gems_1\nwait 1\nlook\n";
    const auto result = test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Exactly 20 also proves that the save was readable, since ReadGems would give -1 otherwise.
    EXPECT_EQ(ReadGems(dir).gems, 20) << result.output;
    EXPECT_NE(result.output.find("The purchase could not be verified; nothing was granted"),
              std::string::npos)
        << result.output;
}

TEST(StoreScriptTest, AScriptedFailureShowsItsReason) {
    test::TempDir dir;
    const std::string script = "wait 3\nstore fail 8\nbuy plindor.qy.gems_1\nwait 1\nlook\n";
    const auto result = test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("s.txt", script)));
    // A failed purchase is an outcome the game reports to the player, not a script error, so the
    // run still ends with 0.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("The purchase failed with an error."), std::string::npos) << result.output;
    EXPECT_EQ(ReadGems(dir).gems, 20) << result.output;
}

// Gems bought in the store pay for a VIP tier on the shop's VIP tab, and `look` shows its end.
TEST(StoreScriptTest, BoughtGemsPayForAVipTierThatLookShows) {
    test::TempDir dir;
    const std::string script =
        "wait 3\nbuy plindor.qy.gems_2\nwait 5\n"
        "tap Screens/Main/BottomLeft/ShopButton\nwait 2\ntap Screens/ShopEntry/Panels/VIP\nwait 2\n"
        "tap Screens/Shop/Tabs/VIP/Tier1\nwait 2\nlook\n";
    // The fixed clock makes the end date predictable: seven days after 03/01 is 03/08. The
    // script's waits add up to 14 seconds, so the expected text stops after the minutes.
    const auto result = test::RunProcess(
        Kestrune(dir, "--seed 2 --clock \"03/01/2026 12:00:00\" --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("VIP subscription: tier 1 until 03/08/2026 12:00:"), std::string::npos)
        << result.output;
    // The bought tier and the VIP level are separate values; the level is still 0 after the
    // purchase.
    EXPECT_NE(result.output.find("  vip: level 0"), std::string::npos) << result.output;
    const SavedGems saved = ReadGems(dir);
    // The tier costs 70 gems: 20 + 550 - 70 = 500, or 20 + 1100 - 70 = 1050 in the second group.
    EXPECT_EQ(saved.gems, 20 + (saved.secondGroup ? 1100 : 550) - 70) << result.output;
}

}  // namespace
