#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args, int seed = 4) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed " +
           std::to_string(seed) + " " + args;
}

// Every script line takes one frame besides its own wait, so a run of short waits is kept as it was
// played; a `look` in place of the last wait's final frame keeps the timing.
std::string Waits(int count, const std::string& seconds) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "wait " + seconds + "\n";
    return out;
}

// One claw at an opponent: the ability bar's slot, then the arrow over it.
std::string Claw(const std::string& bull) {
    return "tap Battle/AbilityBar/Slot0\nwait 0.5\ntap Arrow_" + bull + "/ArrowSprite\n";
}

const std::string DOTS_TWO = "tap QuickTime/Dots/Dot1\n" + Waits(3, "0.1") + "tap QuickTime/Dots/Dot2\n";

struct Saved {
    int energy = -1;
    int battlesTowardsChest = -1;
    std::vector<int> wolfXp;
};

Saved ReadSave(const test::TempDir& dir) {
    Saved saved;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    if (!db) return saved;
    saved.energy = db->Second().GetInt("EnergySupply", -1);
    saved.battlesTowardsChest = db->Second().GetInt("numBattlesCompletedForChest", -1);
    engine::Service<platform::PlainStore>::Register(&db->Plain());
    engine::Service<platform::SecondStore>::Register(&db->Second());
    saved.wolfXp = platform::ArrayPrefs::GetIntArray("WolfData_0_XP");
    engine::Service<platform::PlainStore>::Reset();
    engine::Service<platform::SecondStore>::Reset();
    db->Close();
    return saved;
}

// Level 2 and a wolf strong enough that the fixed fight below wins.
constexpr const char* SET_UP =
    "wait 3\ntap DailyReward/Claim\nwait 1\n"
    "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
    "console zukaddplayerxp100\n"
    "console zukevolvewolf\nconsole zukevolvewolf\nconsole zukevolvewolf\nconsole zukaddwolfxp900000\n"
    // The level's cutscene is skipped; the level-up panel follows it.
    "wait 1\ntap StoryBoardUI/SkipGroup/Skip\nwait 2\nwait 1\ntap PlayerLevelUp/Ok\nwait 1\n";

// The seed under which the bulls, the blows' events and their dots come as the fight below plays them.
constexpr int BATTLE_SEED = 13;

// Four taps ahead on the overhead view walk the wolf through the opened blockade to the bulls; the
// battle is won by taps with the last claw's quick-time event.
std::string Fight() {
    return "wait 3\n" + std::string("touch 640 0\nwait 8\n") + "touch 640 0\nwait 8\ntouch 640 0\nwait 8\n" +
           "touch 640 0\nwait 8\nlook\n" +
           "tap Overlays/Bull_3/Battle\nwait 0.18\nlook\nwait 0.76\nlook\nwait 2.96\nlook\n" +
           "tap Battle/Start/Button\n" + Waits(6, "0.2") + "wait 0.58\nlook\n" +
           "tap Battle/AbilityBar/Slot0\nwait 0.48\nlook\ntap Arrow_Bull_2/ArrowSprite\n" + Waits(13, "0.1") +
           "wait 0.08\nlook\n" + DOTS_TWO + Waits(20, "0.2") + "wait 0.6\n" + Claw("Bull_3") +
           Waits(18, "0.1") + "wait 0.08\nlook\ntap QuickTime/Bar/Frame\n" + Waits(12, "0.2") + "wait 0.6\n" +
           Claw("Bull_4") + Waits(14, "0.1") + DOTS_TWO;
}

// The player reaches level 2 (the developer console sets that up, and raises the wolf so a fixed
// script wins), walks into the bull territory it opens, taps a bull's overlay, runs at it, picks the
// team, and wins by taps: claws, targets and each claw's quick-time event. The energy is paid once,
// the win reaches the limited-time event, the wolf's experience is what it was (a win gives wolves
// none), and all of it is there after a restart.
TEST(BattleScriptTest, ABullMetInItsTerritoryIsBeatenByTapsAndTheResultIsKeptAfterARestart) {
    test::TempDir dir;
    auto prepared = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("setup.txt", SET_UP)));
    ASSERT_EQ(prepared.exitCode, 0) << prepared.output;
    const Saved before = ReadSave(dir);
    ASSERT_EQ(before.wolfXp.size(), 1u);

    const std::string play =
        Fight() + "wait 2\nlook\nwait 20\nlook\ntap RewardScreen/Parent/Continue\nwait 3\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--script " + dir.Write("battle.txt", play), BATTLE_SEED));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 11u) << result.output;

    // In the bull territory, a bull's overlay offers the battle; a tap on it runs the wolf at the bull.
    EXPECT_NE(screens[0].find("state: Normal"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("  Bull_3 Bull "), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("[Battle]  (Overlays/Bull_3/Battle)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("state: PreHunt"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("run at: Bull_3"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("state: Battle"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("battle: opening"), std::string::npos) << screens[2];

    // Close to it the battle opens on the picker, with the wolf locked in and its energy cost.
    for (const char* line :
         {"state: Battle", "battle: pick your wolves | energy cost 30", "[Start]  (Battle/Start/Button)",
          "[Midnight 30 picked]", " opponents:\n  Bull |"})
        EXPECT_NE(screens[3].find(line), std::string::npos) << line << screens[3];

    // The player's turn, then the target arrows, then the claw's quick-time events, dots and a bar.
    for (const char* line : {"battle: fighting", "  Midnight | health 458/458 | your turn: choose\n",
                             "[Claw Attack]  (Battle/AbilityBar/Slot0)"})
        EXPECT_NE(screens[4].find(line), std::string::npos) << line << screens[4];
    EXPECT_NE(screens[5].find("choose a target: tap an arrow"), std::string::npos) << screens[5];
    EXPECT_NE(screens[5].find("(Arrow_Bull_2/ArrowSprite)"), std::string::npos) << screens[5];
    EXPECT_NE(screens[6].find("quick-time ClawDots: Dots"), std::string::npos) << screens[6];
    EXPECT_NE(screens[6].find("quick-time event running"), std::string::npos) << screens[6];
    EXPECT_NE(screens[7].find("quick-time ClawSlide: SlideBar"), std::string::npos) << screens[7];
    EXPECT_NE(screens[7].find("taps on"), std::string::npos) << screens[7];

    // Each well-played claw fells a bull: after the third tap-played event only the last one stands,
    // then the battle is over on the victory screen.
    const auto bulls = [](const std::string& screen) {
        std::size_t count = 0;
        for (auto at = screen.find("  Bull |"); at != std::string::npos; at = screen.find("  Bull |", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(bulls(screens[3]), 3u) << screens[3];
    EXPECT_EQ(bulls(screens[8]), 1u) << screens[8];
    EXPECT_NE(screens[9].find("battle: over | battle won\n"), std::string::npos) << screens[9];
    EXPECT_NE(screens[9].find("Heading: Battle Won!"), std::string::npos) << screens[9];
    EXPECT_NE(screens[9].find("ChestBar |###-------| 1/3"), std::string::npos) << screens[9];
    EXPECT_EQ(bulls(screens[9]), 0u) << screens[9];

    // Left by its button, the screen gives way to the world; the win counted 20 points for the event's
    // bull task.
    EXPECT_NE(screens[10].find("state: Normal"), std::string::npos) << screens[10];
    EXPECT_EQ(screens[10].find("battle:"), std::string::npos) << screens[10];
    EXPECT_NE(screens[10].find("event 1: running | 24/200 points"), std::string::npos) << screens[10];

    // Paid once (30; it regains a few points a minute), one win towards the next chest, the wolf's
    // experience untouched.
    const Saved after = ReadSave(dir);
    EXPECT_GE(after.energy, 70);
    EXPECT_LT(after.energy, 80);
    EXPECT_EQ(after.battlesTowardsChest, 1);
    EXPECT_EQ(after.wolfXp, before.wolfXp);

    auto again = test::RunProcess(Kestrune(dir, "--script " + dir.Write("look.txt", "wait 10\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const auto later = test::LookScreens(again.output);
    ASSERT_EQ(later.size(), 1u) << again.output;
    EXPECT_NE(later[0].find("state: Normal"), std::string::npos) << later[0];
    EXPECT_NE(later[0].find("event 1: running | 24/200 points"), std::string::npos) << later[0];
    EXPECT_NE(later[0].find("wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 30 |"), std::string::npos)
        << later[0];
    EXPECT_NE(later[0].find("Energy |"), std::string::npos) << later[0];
    EXPECT_EQ(later[0].find("100/100"), std::string::npos) << later[0];
    const Saved restarted = ReadSave(dir);
    EXPECT_EQ(restarted.wolfXp, before.wolfXp);
    EXPECT_EQ(restarted.battlesTowardsChest, 1);
}

// A wolf that never strikes back loses: the battle says so while it ends, before the world returns.
TEST(BattleScriptTest, ALostBattleSaysSoBeforeTheMainScreenReturns) {
    test::TempDir dir;
    std::string script =
        "wait 3\ntap DailyReward/Claim\nwait 1\nbattle Bull\nwait 4\ntap Battle/Start/Button\n";
    for (int second = 0; second < 45; ++second) script += "wait 1\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("lose.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t lost = run.output.find("\nbattle lost\n");
    ASSERT_NE(lost, std::string::npos) << run.output;
    const std::size_t back = run.output.find("state: Normal");
    ASSERT_NE(back, std::string::npos) << run.output;
    EXPECT_LT(lost, back);
    EXPECT_NE(run.output.find("battle: over | battle lost\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("battle won"), std::string::npos) << run.output;
}

// The win is kept from the frame it is decided: a game killed while the won battle winds down,
// before its victory screen, holds the win towards the chest and the event's points.
TEST(BattleScriptTest, AGameKilledRightAfterTheWinKeepsIt) {
    test::TempDir dir;
    auto prepared = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("setup.txt", SET_UP)));
    ASSERT_EQ(prepared.exitCode, 0) << prepared.output;
    const std::string out = (dir.Path() / "out.txt").string();
    auto run = test::RunProcess(
        Kestrune(dir, "--script " + dir.Write("battle.txt", Fight() + "wait 3\nlook\nwait 100000\n"),
                 BATTLE_SEED) +
        " > " + out + " 2>&1 & p=$!; for i in $(seq 600); do grep -q 'battle: over' " + out +
        " && break; sleep 0.1; done; kill -9 $p; cat " + out);
    ASSERT_NE(run.output.find("battle: over"), std::string::npos) << run.output;
    EXPECT_EQ(ReadSave(dir).battlesTowardsChest, 1);
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("CurrentEventProgress"), 24);  // the first 4 and the bull's 20
}

// Back from the battle, the overhead view takes the world's taps again: a touch on the ground walks
// the wolf.
TEST(BattleScriptTest, AfterAWonBattleATouchOnTheGroundWalksTheWolf) {
    test::TempDir dir;
    auto prepared = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("setup.txt", SET_UP)));
    ASSERT_EQ(prepared.exitCode, 0) << prepared.output;
    const std::string play = Fight() +
                             "wait 22\ntap RewardScreen/Parent/Continue\nwait 3\nlook\n"
                             "touch 640 300\nwait 1\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("battle.txt", play), BATTLE_SEED));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    ASSERT_FALSE(screens.empty()) << run.output;
    EXPECT_NE(screens.back().find("state: Normal"), std::string::npos) << screens.back();
    EXPECT_NE(screens.back().find(") MOVING to ("), std::string::npos) << screens.back();
}

}  // namespace
