#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& save, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --developer --seed 4 --save " + (dir.Path() / save).string() +
           " --script " + script;
}

// Each combatant's name and health as the battle section shows them, in order.
std::vector<std::string> Healths(const std::string& screen) {
    std::vector<std::string> healths;
    const std::regex line(R"(\n  (\w+) \| health (\d+/\d+))");
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), line); it != std::sregex_iterator();
         ++it)
        healths.push_back((*it)[1].str() + " " + (*it)[2].str());
    return healths;
}

int SavedInt(const test::TempDir& dir, const std::string& save, const char* key) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / save);
    if (!db) return -1;
    const int value = db->Second().GetInt(key, -1);
    db->Close();
    return value;
}

// Five cards of each ability, then a battle against the bulls, left by the back key before it starts.
const std::string SET_UP =
    "wait 3\ntap DailyReward/Claim\nwait 1\n"
    "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
    "console zukaddcards5\n"
    "battle Bull\nwait 4\nlook\nback\nwait 1\nlook\n";
// The next battle: the wolf's Earth Blast is chosen while the first bull's blow is under way (the
// bull acts 3.7 s after the start), and the back key escapes before that blow lands.
const std::string ESCAPE =
    "battle Bull\nwait 4\ntap Battle/Start/Button\nwait 3.8\n"
    "tap Battle/AbilityBar/Slot2\nwait 0.3\ntap Arrow_Bull_6/ArrowSprite\nwait 0.2\nlook\n"
    "back\nlook\nwait 1\nlook\nwait 1.8\nlook\nwait 2\n";
// The battle after: the wolf's first turn, a Thunder Ray at the first bull, and the ray's dots.
const std::string RAY =
    "battle Bull\nwait 4\ntap Battle/Start/Button\nwait 2.3\nlook\n"
    "tap Battle/AbilityBar/Slot1\nwait 0.3\ntap Arrow_Bull_10/ArrowSprite\n"
    "wait 1.8\nlook\n";
const std::string ALL_DOTS =
    "wait 0.34\ntap QuickTime/Dots/Dot1\nwait 0.1\ntap QuickTime/Dots/Dot2\nwait 0.32\n"
    "tap QuickTime/Dots/Dot3\nwait 0.32\n"
    "tap QuickTime/Dots/Dot4\nwait 0.1\ntap QuickTime/Dots/Dot5\n";

// The back key leaves the battle by its Escape button: before the start nothing is paid; in the fight
// it is an escape, and a blow under way or chosen behind it lands nothing and spends no card after
// the battle is over. The next battle is not held up by what the escaped one left: the wolf's Thunder
// Ray plays its quick-time dots within 2 s of the choice, and its blow takes their score.
TEST(BattleEscapeScriptTest, TheBackKeyEscapesAndNothingChosenLandsAfterTheEnd) {
    test::TempDir dir;
    auto untapped =
        test::RunProcess(Kestrune(dir, "a", dir.Write("a.txt", SET_UP + ESCAPE + RAY + "wait 4\nlook\n")));
    ASSERT_EQ(untapped.exitCode, 0) << untapped.output;
    const auto screens = test::LookScreens(untapped.output);
    ASSERT_EQ(screens.size(), 9u) << untapped.output;

    EXPECT_NE(screens[0].find("battle: pick your wolves | energy cost 30"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("state: Normal"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("battle:"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Energy |##########| 100/100"), std::string::npos) << screens[1];

    // Chosen, then escaped while the bull acts: nobody's health moves from the end to the defeat fade.
    EXPECT_NE(screens[2].find("battle: fighting"), std::string::npos) << screens[2];
    const std::vector<std::string> atEscape = Healths(screens[2]);
    ASSERT_EQ(atEscape.size(), 4u) << screens[2];
    EXPECT_EQ(atEscape[0], "Midnight 83/83");
    for (int i : {3, 4, 5}) {
        EXPECT_NE(screens[i].find("battle: over"), std::string::npos) << screens[i];
        EXPECT_EQ(Healths(screens[i]), atEscape) << screens[i];
    }

    // The next battle: the card was kept, and the ray's dots come at once.
    EXPECT_NE(screens[6].find("[Earth Blast 5]  (Battle/AbilityBar/Slot2)"), std::string::npos) << screens[6];
    EXPECT_NE(screens[6].find("[Thunder Ray 5]  (Battle/AbilityBar/Slot1)"), std::string::npos) << screens[6];
    EXPECT_NE(screens[7].find("quick-time ThunderDots: Dots:"), std::string::npos) << screens[7];
    EXPECT_NE(screens[7].find("quick-time event running"), std::string::npos) << screens[7];
    EXPECT_EQ(SavedInt(dir, "a", "EarthBlast"), 5);
    EXPECT_EQ(SavedInt(dir, "a", "ThunderRay"), 4);

    // The same run with every dot pressed: the same roll, a harder blow.
    auto tapped = test::RunProcess(
        Kestrune(dir, "b", dir.Write("b.txt", SET_UP + ESCAPE + RAY + ALL_DOTS + "wait 4\nlook\n")));
    ASSERT_EQ(tapped.exitCode, 0) << tapped.output;
    const auto tappedScreens = test::LookScreens(tapped.output);
    ASSERT_EQ(tappedScreens.size(), 9u) << tapped.output;
    const auto health = [](const std::string& screen) {
        const std::vector<std::string> all = Healths(screen);
        return all.size() > 1 ? std::stoi(all[1].substr(all[1].find(' ') + 1)) : -1;
    };
    const int untappedHit = health(screens[6]) - health(screens[8]);
    const int tappedHit = health(tappedScreens[6]) - health(tappedScreens[8]);
    EXPECT_GT(untappedHit, 0) << screens[8];
    EXPECT_GT(tappedHit, untappedHit) << tappedScreens[8];
}

}  // namespace
