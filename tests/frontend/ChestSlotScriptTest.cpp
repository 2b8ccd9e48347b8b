/*
 * Drives the chest slot bar on the main screen and the chest page of the shop by script. The first
 * test slides the bar out and in again and reads each screen; the second buys a chest and checks
 * the gems left in the save.
 */
#include <gtest/gtest.h>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 24301 " + args;
}

bool Shows(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

TEST(ChestSlotScriptTest, TheSlotBarShowsItsEmptySlotsAndSlidingItOutOpensTheChestSlotScreen) {
    test::TempDir dir;
    auto run = test::RunProcess(Kestrune(
        dir, "--script " + dir.Write("s.txt",
                                     "wait 3\nlook\ntap Screens/Main/ChestSlots/Arrow\nwait 1\nlook\n"
                                     "tap Screens/Main/ChestSlots/Arrow\nwait 1\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    // The looks show the bar before the first tap, after sliding out and after sliding back in.
    ASSERT_EQ(screens.size(), 3u) << run.output;
    EXPECT_TRUE(Shows(screens[0], "chest slots (in): 1 empty | 2 empty | 3 empty | 4 empty")) << screens[0];
    EXPECT_TRUE(Shows(screens[0], "[Empty]  (Screens/Main/ChestSlots/Slot1/Chest)")) << screens[0];
    EXPECT_TRUE(Shows(screens[1], "view: MainToggle")) << screens[1];
    EXPECT_TRUE(Shows(screens[1], "chest slots (out)")) << screens[1];
    // The line break matters: without it "view: MainToggle" would match as well.
    EXPECT_TRUE(Shows(screens[2], "view: Main\n")) << screens[2];
}

TEST(ChestSlotScriptTest, AChestBoughtInTheShopIsPaidWithGemsAndOpened) {
    test::TempDir dir;
    // The claim and the console command come first, because the 20 gems at the start would not pay
    // for the chest at 60.
    auto run = test::RunProcess(Kestrune(
        dir, "--developer --script " +
                 dir.Write("s.txt",
                           "wait 3\ntap DailyReward/Claim\nwait 1\nconsole zukaddgems100\nview ShopEntry\n"
                           "wait 1\ntap Screens/ShopEntry/Panels/Chests\nwait 2\nlook\ntap "
                           "Screens/Shop/Tabs/Chests/Scroll/Grid/COMMON/Buy\nwait 3\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* text : {"HERO: Hero Chest", "[900]  (Screens/Shop/Tabs/Chests/Scroll/Grid/HERO/Buy)",
                             "[60]  (Screens/Shop/Tabs/Chests/Scroll/Grid/COMMON/Buy)"})
        EXPECT_TRUE(Shows(run.output, text)) << text << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // 20 to start, 1 from the daily drop, 100 from the console, 60 for the chest; the chest's own gems on
    // top.
    EXPECT_GE(db->Second().GetInt("GemSupply"), 61);
    // 121 is the amount before paying (20 + 1 + 100). Staying below it shows that the price was
    // taken, even with the chest's own gems added to the remaining 61.
    EXPECT_LT(db->Second().GetInt("GemSupply"), 121);
}

}  // namespace
