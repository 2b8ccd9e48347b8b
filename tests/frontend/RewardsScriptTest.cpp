/*
 * Plays scripted sessions of the game in a separate process and checks the daily reward calendar,
 * the daily drop, the currency exchange and VIP points. Each test looks for text in the printed
 * output, then opens the save database and compares the stored amounts once the last run has
 * ended. Runs within one test share one save folder, so a later run starts from what the earlier
 * one stored.
 */
#include <gtest/gtest.h>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// The folder name is fixed, so two calls with the same dir carry on one player's game.
std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 24301 " + args;
}

bool Shows(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

TEST(RewardsScriptTest, TheFirstStartOffersTheDailyRewardAndARestartKeepsItsWait) {
    test::TempDir dir;
    auto first = test::RunProcess(Kestrune(
        dir, "--script " + dir.Write("a.txt", "wait 3\nlook\ntap DailyReward/Claim\nwait 2\nlook\n")));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The second look, after the claim.
    const std::size_t claimed = first.output.find("scene: ", first.output.find("scene: ") + 1);
    // With no look at all, npos + 1 wraps to 0 and the outer search gives npos again, so this
    // check stops on zero looks as well as on one, before substr would throw.
    ASSERT_NE(claimed, std::string::npos) << first.output;
    EXPECT_TRUE(Shows(first.output, "Daily Reward")) << first.output;
    for (const char* text :
         {"Today", "1 Meat", "Day 2", "2 Gem", "Unlock Garmr", "[Claim]  (DailyReward/Claim)"})
        EXPECT_TRUE(Shows(first.output, text)) << text << first.output;
    EXPECT_TRUE(Shows(first.output, "daily drop: due")) << first.output;
    EXPECT_TRUE(Shows(first.output, "[Free Reward]  (Screens/Main/DailyDrop/DropTimer/ClaimButton)"))
        << first.output;
    const std::string after = first.output.substr(claimed);
    // Checked on the cut text, since the first look does hold both strings. One tap on the
    // calendar's claim button has settled the drop as well.
    EXPECT_FALSE(Shows(after, "Daily Reward")) << after;
    EXPECT_FALSE(Shows(after, "[Free Reward]")) << after;
    EXPECT_TRUE(Shows(after, "daily drop: next at")) << after;

    auto second = test::RunProcess(Kestrune(dir, "--script " + dir.Write("b.txt", "wait 3\nlook\n")));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Shows(second.output, "Daily Reward")) << second.output;
    EXPECT_FALSE(Shows(second.output, "[Free Reward]")) << second.output;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("DaysClaimedCount"), 1);
    // The one claim paid both rewards: the drop's 100 gold and 1 gem on top of 10000 and 20, and
    // day 1's single meat on top of 1000.
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 10100);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 21);
    EXPECT_EQ(db->Second().GetInt("MeatSupply"), 1001);
    EXPECT_TRUE(Shows(second.output, "daily drop: next at " + db->Second().GetString("DailyRewardTime")))
        << second.output;
    EXPECT_TRUE(db->Second().HasKey("LastClaimedDate"));
}

TEST(RewardsScriptTest, TheExchangeOpensFromTheCurrencyBarAndVipPointsUnlockTheirWolf) {
    test::TempDir dir;
    auto result = test::RunProcess(
        Kestrune(dir, "--developer --script " +
                          dir.Write("s.txt",
                                    "wait 3\ntap DailyReward/Claim\nwait 1\n"
                                    "tap Screens/Main/CurrencyBar/ExchangeParent/Exchange\nwait 1\nlook\n"
                                    "tap SupplyExchange/Offer1/ExchangeButton\ntap SupplyExchange/Close\n"
                                    "console zukaddvip100\nwait 3\nlook\n")));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const char* text : {"[Exchange]  (SupplyExchange/Offer1/ExchangeButton)", "6000", "1500", "[Close]"})
        EXPECT_TRUE(Shows(result.output, text)) << text << result.output;
    EXPECT_TRUE(Shows(result.output, "vip: level 1 | 100 points")) << result.output;
    // 100 points already stand at level 1, yet the bar reads 0: progress counts from the start of
    // the level.
    EXPECT_TRUE(Shows(result.output, "0/400")) << result.output;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 20);  // 20 + 1 from the drop - 1 for the offer
    // The drop brings 10000 to 10100, as in the first test; the other 100 is what the offer's gem
    // bought.
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 10200);
    EXPECT_EQ(db->Second().GetInt("LoyaltyPoints"), 100);
    EXPECT_TRUE(db->Second().GetBool("Unlocked_19"));
}

TEST(RewardsScriptTest, ComingBackTheNextDayClaimsTheNextCalendarDayAndTheSaveHoldsBoth) {
    test::TempDir dir;
    const std::string script = dir.Write("s.txt",
                                         "wait 3\ntap DailyReward/Claim\nwait 2\n"
                                         "away 86400\nwait 2\nlook\n"
                                         "tap Screens/Main/DailyDrop/DropTimer/ClaimButton\nwait 2\nlook\n"
                                         "tap DailyReward/Claim\nwait 2\n");
    // Starting at 10 in the morning, 86400 seconds more lands on the next date at the same hour,
    // and the short waits can't cross midnight. Dates are month first: 01/02 becomes 01/03.
    auto run = test::RunProcess(Kestrune(dir, "--clock \"01/02/2030 10:00:00\" --script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Back the next day the claim control is up again, and the calendar has moved on to day 2.
    EXPECT_TRUE(Shows(run.output, "daily drop: due")) << run.output;
    EXPECT_TRUE(Shows(run.output, "Daily Reward")) << run.output;
    EXPECT_TRUE(Shows(run.output, "2 Gem")) << run.output;
    EXPECT_FALSE(Shows(run.output, "1 Meat")) << run.output;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("DaysClaimedCount"), 2);
    EXPECT_EQ(db->Second().GetString("LastClaimedDate"), "01/03/2030 00:00:00");
    // Two drops of level 1 (100 gold and a gem each), day 1's meat and day 2's two gems.
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 10200);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 24);
    EXPECT_EQ(db->Second().GetInt("MeatSupply"), 1001);
    // Finding the text at position 0 makes this a prefix test. The second claim falls just after
    // 10:00 and the next drop is five hours on; the seconds vary with the waits, so they are left
    // out.
    EXPECT_EQ(db->Second().GetString("DailyRewardTime").rfind("01/03/2030 15:00:", 0), 0u)
        << db->Second().GetString("DailyRewardTime");
}

}  // namespace
