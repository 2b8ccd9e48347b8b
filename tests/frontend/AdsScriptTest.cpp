#include <gtest/gtest.h>

#include <string>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

constexpr const char* ADS_ON =
    R"({"AdMobEnabled_bool": true, "EnergyRefilAd_bool": true, "GachaChestAd_bool": true})";
// Claims the daily drop, opens the console, empties the energy and asks for a hunt, which it cannot pay.
constexpr const char* CLAIM = "wait 3\ntap DailyReward/Claim\nwait 1\n";
constexpr const char* EMPTY_ENERGY =
    "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
    "console zukuseenergy100\nwait 1\ntap Overlays/Rabbit_1/Hunt\nwait 2\n";

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --developer --seed 2 --save " + (dir.Path() / "save").string() +
           " --remote-config " + dir.Write("remote.json", ADS_ON) + " " + args;
}

int Energy(const test::TempDir& dir) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    return db ? db->Second().GetInt("EnergySupply", -1) : -1;
}

// With ads on, an empty energy bar is refilled by a watched ad: full once the ad closes, saved at once,
// and coming back from away twice pays nothing more. A player over 13 has the run's level-up and gem
// spend reported, which `analytics` shows from the save directory.
TEST(AdsScriptTest, AWatchedAdRefillsTheEnergyOnceAndTheRunsEventsAreReported) {
    test::TempDir dir;
    {
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        ASSERT_TRUE(db);
        db->Plain().SetInt("PlayerOver13", 1);
        db->Close();
    }
    const std::string watch = std::string(CLAIM) + EMPTY_ENERGY +
                              "look\nads fill\ntap EnergyRefillPopup/WatchAd\nwait 1\nlook\n"
                              "console zukuseenergy50\nwait 1\naway 1\naway 1\nwait 1\n";
    auto first = test::RunProcess(Kestrune(dir, "--script " + dir.Write("watch.txt", watch)));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto screens = test::LookScreens(first.output);
    ASSERT_EQ(screens.size(), 2u) << first.output;
    EXPECT_NE(screens[0].find("watch-ad button EnergyRefill: ready"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("[Watch]  (EnergyRefillPopup/WatchAd)"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1].find("EnergyRefillPopup"), std::string::npos) << screens[1];
    // 100 after the ad, 50 after the console: the pauses paid nothing more.
    const int energy = Energy(dir);
    EXPECT_GE(energy, 50);
    EXPECT_LT(energy, 60);

    // The daily drop was claimed in the first run; what energy is left cannot pay a hunt.
    const std::string spend =
        "wait 3\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
        "console zukuseenergy45\nwait 1\ntap Overlays/Rabbit_1/Hunt\nwait 2\n"
        "tap EnergyRefillPopup/Spend\nwait 2\nconsole zukaddplayerxp2000\nwait 2\n"
        "analytics\nanalytics facebook\n";
    auto second = test::RunProcess(Kestrune(dir, "--script " + dir.Write("spend.txt", spend)));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const char* line :
         {R"({"event":"ad_button_viewed","parameters":{"AdID":"EnergyRefill"})",
          R"({"event":"spend_virtual_currency","parameters":{"origin":"EnergyRefill","quantity":5})",
          R"({"event":"level_up","parameters":{"level":2})",
          R"({"event":"GemSpend","parameters":{"amount":5,"source":"EnergyRefill"})",
          R"({"event":"PlayerLevelUp","parameters":{"Gems":)"})
        EXPECT_NE(second.output.find(line), std::string::npos) << line << "\n" << second.output;
    EXPECT_NE(second.output.find("facebook (" + (dir.Path() / "save" / "analytics-facebook.jsonl").string()),
              std::string::npos)
        << second.output;
}

// An ad that fails to show pays nothing and leaves its button waiting; the popup opened again offers
// the ad still loaded, and that one refills the energy.
TEST(AdsScriptTest, AnAdThatFailsToShowPaysNothingAndTheNextOneDoes) {
    test::TempDir dir;
    const std::string script =
        std::string(CLAIM) + EMPTY_ENERGY +
        "ads fail\ntap EnergyRefillPopup/WatchAd\nwait 1\nlook\n"
        "tap EnergyRefillPopup/Close\nwait 3\ntap Overlays/Rabbit_1/Hunt\nwait 2\nlook\n"
        "tap EnergyRefillPopup/WatchAd\nwait 1\n";
    auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(run.output.find("The next ad fails to show"), std::string::npos) << run.output;
    EXPECT_NE(screens[0].find("watch-ad button EnergyRefill: loading"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("watch-ad button EnergyRefill: ready"), std::string::npos) << screens[1];
    EXPECT_EQ(Energy(dir), 100);
}

TEST(AdsScriptTest, WithoutARemoteConfigurationTheRefillOfferHidesItsAdAndBadAdsWordsAreRefused) {
    test::TempDir dir;
    const std::string script = std::string(CLAIM) + EMPTY_ENERGY + "look\nads maybe\n";
    auto run = test::RunProcess(std::string(KESTRUNE_EXE) + " --developer --seed 2 --save " +
                                (dir.Path() / "save").string() + " --script " + dir.Write("s.txt", script));
    EXPECT_NE(run.exitCode, 0);
    const auto screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 1u) << run.output;
    EXPECT_NE(screens[0].find("watch-ad button EnergyRefill: hidden"), std::string::npos) << screens[0];
    EXPECT_NE(run.output.find("usage: ads fill | nofill | fail"), std::string::npos) << run.output;
}

}  // namespace
