#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"

namespace {

test::ProcessResult Play(const test::TempDir& dir, const std::string& script, const std::string& flags = "") {
    return test::RunProcess(std::string(KESTRUNE_EXE) + flags + " --seed 3 --save " +
                            (dir.Path() / "save").string() + " --script " +
                            dir.Write("s.txt", "wait 3\n" + script));
}

TEST(CreatureScriptTest, LookListsTheRabbitsNearTheWolfAndTheLockedAreasAndATapHuntsOne) {
    test::TempDir dir;
    auto run = Play(dir, "look\ntap Overlays/Rabbit_1/Hunt\nwait 0.5\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("creatures near your wolf:\n  Rabbit_"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("Rabbit_1 Rabbit "), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find(" m, tap Overlays/Rabbit_1/Hunt\n"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("[20]  (Overlays/Rabbit_1/Hunt)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("locked areas: Bulls (level 2), GrisBear (level 4), Doomshroud (level 8)"),
              std::string::npos)
        << screens[0];
    EXPECT_NE(screens[0].find("Tiger (level 31)\n"), std::string::npos) << screens[0];

    // The pre-hunt begins under the chase screen with the rabbit as the target.
    EXPECT_NE(screens[1].find("state: PreHunt | view: ChaseView"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("target: Rabbit_1\n"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("run at: Rabbit_1, "), std::string::npos) << screens[1];
}

TEST(CreatureScriptTest, ATapOnAnOverlayThatIsGoneIsRefused) {
    test::TempDir dir;
    auto run = Play(dir, "tap Overlays/Rabbit_9/Hunt\n");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Overlays/Rabbit_9/Hunt"), std::string::npos) << run.output;
}

TEST(CreatureScriptTest, SpaceOpensTheAreasOfLevelFourOnlyForADeveloper) {
    const std::string script = "key space\nwait 0.5\nlook\n";
    test::TempDir player;
    auto run = Play(player, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 1u) << run.output;
    EXPECT_NE(screens[0].find("locked areas: Bulls (level 2), GrisBear (level 4), Doomshroud"),
              std::string::npos)
        << screens[0];

    test::TempDir developer;
    run = Play(developer, script, " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 1u) << run.output;
    EXPECT_NE(screens[0].find("locked areas: Doomshroud (level 8), Rhino"), std::string::npos) << screens[0];
}

}  // namespace
