/*
 * Checks how the game reports creatures and locked areas in text, and that the tap paths and touch
 * points it prints really work when they are sent back. The short tests go through Play, which
 * runs a whole script and returns the output, and LookScreens splits that output into one screen
 * for each look. The bull test cannot know its touches in advance, so it talks to a running game
 * through Command, reading each reply before choosing the next line. It first prepares a save in a
 * scripted developer run, then continues from that save as an ordinary player.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LiveProcess.h"
#include "LookScreens.h"
#include "ProcessRun.h"

namespace {

// The flags are joined straight onto the program's path, so they must begin with a space, as "
// --developer" does. The script gets a three second wait in front and needs no quit, since
// reaching its end exits with 0.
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
    // One screen for each look in the script. This has to be an ASSERT, because the checks below
    // index into the vector.
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("creatures near your wolf:\n  Rabbit_"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("Rabbit_1 Rabbit "), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find(" m, tap Overlays/Rabbit_1/Hunt\n"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("[20]  (Overlays/Rabbit_1/Hunt)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("locked areas: Bulls (level 2), GrisBear (level 4), Doomshroud (level 8)"),
              std::string::npos)
        << screens[0];
    // The newline after the level shows that Tiger closes the list of locked areas.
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

    // A separate folder, so the developer's run starts from a new save and not from the one the
    // player's run left.
    test::TempDir developer;
    run = Play(developer, script, " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 1u) << run.output;
    // Bulls (level 2) and GrisBear (level 4) are both gone from the front of the list, while
    // Doomshroud (level 8) stays locked.
    EXPECT_NE(screens[0].find("locked areas: Doomshroud (level 8), Rhino"), std::string::npos) << screens[0];
}

// What one typed command printed, once its prompt is back.
std::string Command(test::LiveProcess& game, const std::string& line) {
    // Taken before the line is sent, so the wait below looks for a new prompt and cannot be
    // satisfied by one already in the output.
    const std::size_t from = game.output.size();
    game.Write(line + "\n");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns a string. On a timeout the caller gets whatever text had
    // arrived.
    EXPECT_TRUE(game.ReadUntilShown("\n> ", 60, from)) << line << game.output.substr(from);
    return game.output.substr(from);
}

// A creature out of the camera's sight is told as such, with a point of the screen that walks the wolf
// its way; walking there brings it into sight, and then its overlay is the thing to tap.
TEST(CreatureScriptTest, ABullOffScreenIsReachedByTouchingThePointLookGives) {
    test::TempDir dir;
    const std::string save = (dir.Path() / "save").string();
    // Raises the wolf past level 2, where the Bulls area unlocks, and closes the screens that
    // follow. Only this run has the developer flag; the level reaches the live game through the
    // shared save.
    const std::string setUp =
        "wait 3\ntap DailyReward/Claim\nwait 1\n"
        "tap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\ntap DevConsole/ConsoleButton\n"
        "console zukaddplayerxp100\nwait 1\ntap StoryBoardUI/SkipGroup/Skip\nwait 2\nwait 1\ntap "
        "PlayerLevelUp/Ok\nwait 1\n";
    ASSERT_EQ(test::RunProcess(std::string(KESTRUNE_EXE) + " --developer --seed 4 --save " + save +
                               " --script " + dir.Write("setup.txt", setUp))
                  .exitCode,
              0);

    test::LiveProcess game(std::string(KESTRUNE_EXE) + " --seed 4 --save " + save);
    ASSERT_TRUE(game.ReadUntilShown("\n> ", 60)) << game.output;
    // Captures the bull's name, its distance in metres, and the x and y to touch. Only off-screen
    // rows match, since a visible creature's row ends in a tap path.
    const std::regex offScreen(
        R"(  (Bull_\d+) Bull \w+ off screen, (\d+) m away, touch (\d+) (\d+) walks towards it\n)");
    std::smatch found;
    std::string screen;
    // Up the path into the bull territory until a bull is near but out of sight.
    for (int walk = 0; walk < 6 && !std::regex_search(screen, found, offScreen); ++walk) {
        Command(game, "touch 640 0");
        // Looks again after every second of walking, so the walk stops as soon as a bull is listed
        // off screen and does not run past it.
        for (int second = 0; second < 8 && !std::regex_search(screen, found, offScreen); ++second)
            screen = Command(game, "wait 1");
    }
    // Searches once more because the loop can end on its walk count without testing the last
    // screen. It also makes the matches point into the current text.
    ASSERT_TRUE(std::regex_search(screen, found, offScreen)) << screen;
    // Copied out because a smatch only refers to the searched string, and screen is overwritten in
    // the loop below. The touch command is built before that loop for the same reason.
    const std::string bull = found[1].str();
    EXPECT_LE(std::stoi(found[2].str()), 30) << screen;
    // The slash after the name keeps Bull_1 from matching the overlay of Bull_12.
    EXPECT_EQ(screen.find("(Overlays/" + bull + "/"), std::string::npos) << screen;

    bool reached = false;
    std::string touch = "touch " + found[3].str() + " " + found[4].str();
    for (int step = 0; step < 4 && !reached; ++step) {
        Command(game, touch);
        screen = Command(game, "wait 3");
        reached = screen.find(" m, tap Overlays/" + bull + "/Battle\n") != std::string::npos;
        std::smatch again;
        // Aims again from the newest screen, as the wolf has moved since the last point was given.
        // A row for a different bull is ignored and the earlier point is kept.
        if (std::regex_search(screen, again, offScreen) && again[1].str() == bull)
            touch = "touch " + again[3].str() + " " + again[4].str();
    }
    EXPECT_TRUE(reached) << screen;
    EXPECT_NE(screen.find("[Battle]  (Overlays/" + bull + "/Battle)"), std::string::npos) << screen;
    game.Write("quit\n");
    EXPECT_EQ(game.Wait(60), 0) << game.output;
}

}  // namespace
