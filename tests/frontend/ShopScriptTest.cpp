/*
 * Plays scripts that tap through the shop, the glossary and the energy offer, and checks the
 * screens they print. Each test writes a script into a temporary directory, runs the game on it,
 * and splits the output into one text per look with LookScreens. The screens are then read by
 * index, so adding or removing a look in a script shifts the expectations below it. Checks for
 * missing text matter as much as those for present text: they show that the previous tab or view
 * has gone.
 */
#include <gtest/gtest.h>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// Leads from the start of the game to the wolves page of the shop. It ends with a newline, so
// further commands can be appended directly.
constexpr const char* OPEN_SHOP_SCRIPT =
    "wait 3\n"
    "tap Screens/Main/BottomLeft/ShopButton\nwait 2\n"
    "tap Screens/ShopEntry/Panels/Wolves\nwait 2\n";

TEST(ShopScriptTest, AWolfBoughtWithGoldArrivesInItsHabitatAndStaysAfterARestart) {
    test::TempDir dir;
    // The first look is taken in the open shop, the second after the purchase.
    const std::string buy = std::string(OPEN_SHOP_SCRIPT) + "look\n" +
                            "tap Screens/Shop/Tabs/Wolves/Common/Grid/WolfPanel 0/Buy\nwait 1\nlook\n";
    auto first = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("buy.txt", buy)));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto screens = test::LookScreens(first.output);
    // An ASSERT, because the checks below index both screens.
    ASSERT_EQ(screens.size(), 2u) << first.output;
    // The shop lists its pages and prices.
    for (const char* line : {"Title: Popular", "Title: Hero", "WolfPanel 0: Gray Wolf",
                             "[Buy 5000]  (Screens/Shop/Tabs/Wolves/Common/Grid/WolfPanel 0/Buy)",
                             "[Unlock 35]  (Screens/Shop/Tabs/Wolves/Popular/Grid/WolfPanel 2/GemUnlock)"})
        EXPECT_NE(screens[0].find(line), std::string::npos) << line << screens[0];
    // Buying leads straight from the shop to the habitat, where the wolf is still shown as being
    // added.
    EXPECT_NE(screens[1].find("view: Habitat"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Your new wolf is on its way to its habitat!"), std::string::npos)
        << screens[1];
    EXPECT_NE(screens[1].find("Adding Wolf"), std::string::npos) << screens[1];

    // A Gray Wolf takes a minute to arrive; the player comes back later.
    const std::string back = std::string("wait 3\naway 120\nwait 1\n") + test::OPEN_STABLES_SCRIPT + "look\n";
    // This process shares only the save directory with the first, so a wolf still on its way must
    // have been stored there. Its 120 seconds away are twice the minute the wolf needs.
    auto second = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("back.txt", back)));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto later = test::LookScreens(second.output);
    ASSERT_FALSE(later.empty()) << second.output;
    // back() is the look that ends this script, whatever OPEN_STABLES_SCRIPT prints before it.
    EXPECT_NE(later.back().find("view: Habitat"), std::string::npos) << later.back();
    EXPECT_EQ(later.back().find("Adding Wolf"), std::string::npos) << later.back();
    // The placeholder has given way to a wolf with a path of its own.
    EXPECT_NE(later.back().find("/Wolves/Wolf1)"), std::string::npos) << later.back();

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // Read after both runs, so a second charge on restart would show as well: 10000 less one price
    // of 5000 leaves 5000.
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 10000 - 5000);
}

// From the Main screen through the menu to the glossary; a locked kind's card is picked and its
// find-in-chest leads to the shop's chest tab, scrolled to the chest of the kind's rarity.
TEST(ShopScriptTest, TheGlossaryListsEveryKindAndShowsThePickedOne) {
    test::TempDir dir;
    // Four looks: the glossary as it opens, card 22 picked, the abilities tab, and the shop after
    // FindInChest. The wolves tab is opened again in between because that button is part of its
    // detail.
    const std::string script =
        "wait 3\n"
        "tap Screens/Main/Panels/MenuButton\nwait 1\n"
        "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
        "tap Menu/Tabs/Game/Glossary\nwait 2\nlook\n"
        "tap Glossary/Tabs/Wolves/Cards/Card 22\nwait 1\nlook\n"
        "tap Glossary/Tabs/Buttons/AbilitiesTab\nwait 1\nlook\n"
        "tap Glossary/Tabs/Buttons/WolvesTab\nwait 1\n"
        "tap Glossary/Tabs/Wolves/Detail/FindInChest\nwait 2\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("g.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 4u) << result.output;
    // The first card is selected without a tap, and the detail shows the same wolf.
    EXPECT_NE(screens[0].find("[Gray Wolf Common Selected]  (Glossary/Tabs/Wolves/Cards/Card 0)"),
              std::string::npos)
        << screens[0];
    // Kinds the player does not own are listed too, marked as locked.
    EXPECT_NE(screens[0].find("[Emperor Wolf Hero Locked]"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Card 101"), std::string::npos) << screens[0];  // a quest wolf
    EXPECT_NE(screens[0].find("Detail: Gray Wolf"), std::string::npos) << screens[0];
    // The selection has moved to the tapped card, though its kind is locked.
    EXPECT_NE(screens[1].find("[Moonstone Wolf Mighty Locked Selected]"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Detail: Moonstone Wolf"), std::string::npos) << screens[1];
    // The abilities tab hides the detail, but the pick must outlast the switch: the shop opened
    // from it below shows the chest of the Moonstone Wolf.
    EXPECT_EQ(screens[2].find("Detail: Moonstone Wolf"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("[Abilities]"), std::string::npos) << screens[2];
    // The glossary has gone; the shop shows its chests with the Mighty chest in view.
    EXPECT_EQ(screens[3].find("Glossary"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("view: Shop"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("| in view: MIGHTY"), std::string::npos) << screens[3];
    // The chest in view offers the very wolf picked in the glossary, and the 300 gems named here
    // are the price on its Buy button below.
    EXPECT_NE(screens[3].find("MIGHTY: model Chest_Premium_2, wolf Moonstone Wolf, 300 gems"),
              std::string::npos)
        << screens[3];
    EXPECT_NE(screens[3].find("[300]  (Screens/Shop/Tabs/Chests/Scroll/Grid/MIGHTY/Buy)"), std::string::npos)
        << screens[3];
}

// The entry's buttons open the shop at a tab, and the tab row switches between them.
TEST(ShopScriptTest, TheEntryOpensEachTabAndTheRowSwitchesToTheVipTab) {
    test::TempDir dir;
    // The VIP tab is reached in two ways: from the chests through the tab row, and, after leaving
    // the shop, directly from the entry.
    const std::string script = std::string("wait 3\ntap Screens/Main/BottomLeft/ShopButton\nwait 2\n") +
                               "tap Screens/ShopEntry/Panels/Chests\nwait 2\nlook\n"
                               "tap Screens/Shop/Tabs/Buttons/VIPTab\nwait 1\nlook\n"
                               "tap Screens/Shop/Panels/ReturnToMain\nwait 2\n"
                               "tap Screens/Main/BottomLeft/ShopButton\nwait 2\n"
                               "tap Screens/ShopEntry/Panels/VIP\nwait 2\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("v.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 3u) << result.output;
    EXPECT_NE(screens[0].find("chest shop: HERO: model Chest_Skull"), std::string::npos) << screens[0];
    // A look describes the open tab alone, so the title of another tab must be missing.
    EXPECT_EQ(screens[0].find("Title: VIP subscriptions"), std::string::npos) << screens[0];
    // Both ways must end on the same tab, with neither chests nor wolves left on the screen.
    for (const std::string& screen : {screens[1], screens[2]}) {
        EXPECT_NE(screen.find("view: Shop"), std::string::npos) << screen;
        EXPECT_NE(screen.find("Title: VIP subscriptions"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("chest shop:"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("Title: Popular"), std::string::npos) << screen;
    }
}

// Short of energy for a hunt, the refill offer opens: with ads off it offers no ad to watch, and its
// VIP button lands on the shop's VIP tab.
TEST(ShopScriptTest, TheEnergyOfferHidesItsAdWhileAdsAreOffAndItsVipButtonOpensTheVipTab) {
    test::TempDir dir;
    // The console command comes before the hunt, so that the tap on Hunt finds too little energy
    // and brings up the offer instead.
    const std::string script =
        "wait 3\ntap DailyReward/Claim\nwait 1\n"
        "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
        "console zukuseenergy100\nwait 1\ntap Overlays/Rabbit_1/Hunt\nwait 2\nlook\n"
        "tap EnergyRefillPopup/BecomeVIP/GoToVIPShop\nwait 2\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, "--developer --seed 2 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("[Refill]  (EnergyRefillPopup/Spend)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("[VIP]  (EnergyRefillPopup/BecomeVIP/GoToVIPShop)"), std::string::npos)
        << screens[0];
    // Searched as a bare word, so any text or control path containing it would fail the check.
    EXPECT_EQ(screens[0].find("WatchAd"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("view: Shop"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Title: VIP subscriptions"), std::string::npos) << screens[1];
    // The wolves page has this title, so its absence shows that the shop did not open there.
    EXPECT_EQ(screens[1].find("Title: Popular"), std::string::npos) << screens[1];
}

}  // namespace
