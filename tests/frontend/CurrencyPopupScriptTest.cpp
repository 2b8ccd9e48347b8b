#include <gtest/gtest.h>

#include <string>

#include "PrefsFile.h"
#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

int Saved(const test::TempDir& dir, const std::string& key, int absent) {
    const auto rows = test::ReadPrefsRows(dir.Path() / "save" / "prefs.db");
    if (!rows) return -1;
    const auto row = rows->find("second/" + key);
    return row == rows->end() ? absent : std::stoi(row->second);
}

// A VIP tier the player cannot pay opens the buy-gems popup on the smallest pack that covers it;
// buying there pays the pack's gems, closes the popup, and the tier can then be bought.
TEST(CurrencyPopupScriptTest, TheBuyGemsPopupOffersThePackThatCoversTheShortageAndSellsIt) {
    test::TempDir dir;
    const std::string script =
        "wait 3\ntap Screens/Main/BottomLeft/ShopButton\nwait 2\ntap Screens/ShopEntry/Panels/VIP\nwait 2\n"
        "tap Screens/Shop/Tabs/VIP/Tier1\nwait 2\nlook\ntap GemPackPopup/Buy\nwait 2\nlook\n"
        "tap Screens/Shop/Tabs/VIP/Tier1\nwait 2\nlook\n";
    const auto result = test::RunProcess(
        Kestrune(dir, "--seed 2 --clock \"03/01/2026 12:00:00\" --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::size_t offer = result.output.find("gem pack offer: plindor.qy.gems_1, ");
    ASSERT_NE(offer, std::string::npos) << result.output;
    EXPECT_NE(result.output.find("(50 missing)", offer), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("$0.99", offer), std::string::npos) << result.output;
    const bool secondGroup = Saved(dir, "isBSample", 0) == 1;
    EXPECT_EQ(Saved(dir, "GemSupply", 20), 20 + (secondGroup ? 200 : 100) - 70) << result.output;
    EXPECT_NE(result.output.find("VIP subscription: tier 1 until 03/08/2026"), std::string::npos)
        << result.output;
}

// The currency bar's gold button opens the currency window on its gold tab, where a gold pack is
// bought in the sandbox.
TEST(CurrencyPopupScriptTest, TheGoldButtonOpensTheCurrencyWindowWhereGoldIsBought) {
    test::TempDir dir;
    const std::string script =
        "wait 3\ntap Screens/Main/CurrencyBar/GoldParent/Gold\nwait 2\nlook\n"
        "tap CurrencyWindow/Tabs/Gold/Pack1/Buy\nwait 2\ntap CurrencyWindow/Tabs/Buttons/GemsTab\nwait "
        "2\nlook\n"
        "tap CurrencyWindow/Close\nwait 2\nlook\n";
    constexpr int STARTING_GOLD = 10000;
    const auto result = test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[Buy]  (CurrencyWindow/Tabs/Gold/Pack1/Buy)"), std::string::npos)
        << result.output;
    // The gem tab's packs show the loyalty points they bring.
    EXPECT_NE(result.output.find("Points: +10 loyalty points"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("[Buy]  (CurrencyWindow/Tabs/Gems/Pack1/Buy)"), std::string::npos)
        << result.output;
    EXPECT_EQ(Saved(dir, "IAPPurchased", 0), 1);
    const bool secondGroup = Saved(dir, "isBSample", 0) == 1;
    EXPECT_EQ(Saved(dir, "GoldSupply", STARTING_GOLD), STARTING_GOLD + (secondGroup ? 2000 : 1000))
        << result.output;
}

// Gold short for a third wolf: the popup asks the gems for the gold missing; short of those too, the
// buy-gems popup comes over it; with the pack bought the player pays and the wolf is bought.
TEST(CurrencyPopupScriptTest, AWolfShortOfGoldIsPaidWithGemsBoughtOnTheWay) {
    test::TempDir dir;
    const std::string buy =
        "tap Screens/Main/BottomLeft/ShopButton\nwait 2\ntap Screens/ShopEntry/Panels/Wolves\nwait 3\n"
        "tap Screens/Shop/Tabs/Wolves/Common/Grid/WolfPanel 0/Buy\nwait 2\n";
    const std::string back = "tap Screens/Habitat/Panels/ReturnToMain\nwait 2\n";
    // The daily reward leaves 100 gold and 21 gems; two wolves of 5000 take the rest of the gold.
    const std::string script =
        "wait 3\ntap DailyReward/Claim\nwait 1\n" + buy + back + buy + back + buy +
        "look\ntap NeedMoreCurrency/Spend\nwait 1\nlook\ntap GemPackPopup/Buy\nwait 2\n"
        "tap NeedMoreCurrency/Spend\nwait 3\nlook\n";
    const auto result = test::RunProcess(Kestrune(dir, "--seed 2 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::size_t asked = result.output.find("Header: More gold needed");
    ASSERT_NE(asked, std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Gems: 41", asked), std::string::npos)
        << result.output;  // 4900 gold missing
    EXPECT_NE(result.output.find("gem pack offer: plindor.qy.gems_1, ", asked), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("(20 missing)", asked), std::string::npos) << result.output;
    const bool secondGroup = Saved(dir, "isBSample", 0) == 1;
    EXPECT_EQ(Saved(dir, "GoldSupply", -1), 0) << result.output;
    EXPECT_EQ(Saved(dir, "GemSupply", -1), 21 + (secondGroup ? 200 : 100) - 41) << result.output;
}

}  // namespace
