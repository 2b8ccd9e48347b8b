#include <gtest/gtest.h>

#include <string>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// Half-second steps of one frame more each, as the script that found the turns ran them.
std::string Pause(int halfSeconds) {
    std::string out;
    for (int i = 0; i < halfSeconds; ++i) out += "wait 0.5\nwait 0\n";
    return out;
}

// One player turn: the claw from the ability bar, then the arrow over the bull to strike.
std::string Claw(int bull) {
    return "tap Battle/AbilityBar/Slot0\nwait 0.5\ntap Arrow_Bull_" + std::to_string(bull) + "/ArrowSprite\n";
}

// A world battle against bulls, played by taps: the wolf is raised by the developer console first so
// the fixed script wins; the energy is paid once, the win is reported and the game is back in Normal.
TEST(BattleScriptTest, AWorldBattleAgainstBullsIsWonByTapsAndItsEnergyStaysPaidAfterARestart) {
    test::TempDir dir;
    const std::string script = std::string("wait 3\ntap DailyReward/Claim\nwait 1\n") +
                               "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
                               "tap DevConsole/ConsoleButton\n"
                               "console zukevolvewolf\nconsole zukevolvewolf\nconsole zukevolvewolf\n"
                               "console zukaddwolfxp900000\nwait 2\n"
                               "battle Bull\nwait 2\nlook\n"
                               "tap Battle/Start/Button\nwait 2.5\nlook\n" +
                               Claw(2) + "wait 0.2\nlook\n" + Pause(9) + Claw(3) + Pause(9) + Claw(4) +
                               Pause(4) + "look\nwait 20\ntap RewardScreen/Parent/Collect\nwait 3\n"
                               "tap RewardScreen/Parent/Continue\nwait 3\nlook\nlog 200\n";
    auto result =
        test::RunProcess(Kestrune(dir, "--developer --seed 4 --script " + dir.Write("battle.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 5u) << result.output;

    // Before the start: the picker with the wolf locked in, the energy it costs, both sides.
    for (const char* line :
         {"state: Battle", "battle: pick your wolves | energy cost 30", "[Start]  (Battle/Start/Button)",
          "[Midnight 30 picked]", " your team:\n  Midnight | health 464/464", " opponents:\n  Bull | health"})
        EXPECT_NE(screens[0].find(line), std::string::npos) << line << screens[0];

    // The player's turn: the learned abilities, the cards they have, the energy paid once.
    for (const char* line :
         {"battle: fighting", "your turn: choose", "[Claw Attack]  (Battle/AbilityBar/Slot0)",
          "[Thunder Ray 0]  (Battle/AbilityBar/Slot1)"})
        EXPECT_NE(screens[1].find(line), std::string::npos) << line << screens[1];

    // A target tapped: the choice is over and the blow plays.
    EXPECT_EQ(screens[2].find("choose a target"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("your turn: choose"), std::string::npos) << screens[2];

    // Every bull down: the battle is over; after the victory screen, back in the world with the win
    // reported.
    EXPECT_NE(screens[3].find("battle: over"), std::string::npos) << screens[3];
    EXPECT_EQ(screens[3].find("  Bull |"), std::string::npos) << screens[3];
    EXPECT_NE(screens[4].find("state: Normal"), std::string::npos) << screens[4];
    EXPECT_EQ(screens[4].find("battle:"), std::string::npos) << screens[4];
    // The victory screen's chest went into the first slot, and the screen was left by its buttons; the
    // win counted for the limited-time event's bull battle task.
    EXPECT_NE(screens[4].find("1 TUTORIAL locked"), std::string::npos) << screens[4];
    EXPECT_NE(screens[4].find("event 1: running | 24/200 points"), std::string::npos) << screens[4];

    // The energy was paid once, and it stays paid after a restart (it only regains a few points a
    // minute).
    const auto saved = [&] {
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        return db ? db->Second().GetInt("EnergySupply", -1) : -1;
    };
    EXPECT_GE(saved(), 70);
    EXPECT_LT(saved(), 80);
    auto again =
        test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("look.txt", "wait 10\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const auto later = test::LookScreens(again.output);
    ASSERT_EQ(later.size(), 1u) << again.output;
    EXPECT_NE(later[0].find("state: Normal"), std::string::npos) << later[0];
    EXPECT_NE(later[0].find("Energy |"), std::string::npos) << later[0];
    EXPECT_EQ(later[0].find("100/100"), std::string::npos) << later[0];
}

}  // namespace
