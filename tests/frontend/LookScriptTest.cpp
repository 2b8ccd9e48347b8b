/*
 * Runs the game on short scripts and checks the text that `look` prints for a screen. `Play` puts
 * the script and the save in the test's own directory and returns output and exit code. The first
 * two tests cut the output into one string per `look` with `test::LookScreens` and pick screens by
 * position, so the order of the `look` lines in a script fixes the indexes used below it. The last
 * test feeds wrong `view` lines and reads the error instead.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"

namespace {

// The save path depends only on `dir`, so a second call with the same directory plays on the save
// the first one left. The paths go into the command line unquoted and must hold no blanks.
test::ProcessResult Play(const test::TempDir& dir, const std::string& script) {
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 3 --save " + (dir.Path() / "save").string() +
                            " --script " + dir.Write("s.txt", script));
}

TEST(LookScriptTest, BareValuesCarryTheirWidgetsNamesAndWolfLinesTheirWolfPlaceAndLiveLevel) {
    test::TempDir dir;
    std::string script = "wait 1\nlook\nwait 2\nlook\n" + std::string(test::OPEN_STABLES_SCRIPT) + "look\n";
    // Feeding takes Midnight from level 5 to 6; the world's body keeps the looks it was built with.
    // The fifth meal makes it an adult, and the growing-up cinematic plays before the next one.
    for (int feed = 0; feed < 8; ++feed)
        script += "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait " +
                  std::string(feed == 4 ? "5" : "3") + "\n";
    script += "look\n";
    auto run = Play(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    // Four `look` lines: after one second, after two more, in the stables and after the meals. The
    // assert ends the test before a missing screen could be indexed.
    ASSERT_EQ(screens.size(), 4u) << run.output;

    const std::string& loading = screens[0];
    EXPECT_NE(loading.find("scene: Trans"), std::string::npos) << loading;
    EXPECT_NE(loading.find(" | display | level 30 | "), std::string::npos) << loading;

    const std::string& main = screens[1];
    EXPECT_NE(main.find("view: Main\n"), std::string::npos) << main;
    // A leading line break ties a text to the start of a line, so "\nLevel: 5" below can't match
    // inside "PlayerLevel: 5"; a trailing one ends the value, so 20 can't pass for 200.
    for (const char* shown :
         {"\nPlayerXP |----------| 0/20\n", "\nPlayerLevel: 1\n", "\nEnergy |", "\nGoldAmount: 10000\n",
          "\nGemsAmount: 20\n", "  wolf Midnight (Gray Wolf, kind 0) | world | level 5 | Beta"})
        EXPECT_NE(main.find(shown), std::string::npos) << shown << "\n" << main;

    const std::string& habitat = screens[2];
    for (const char* shown :
         {"  wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 5 | Beta", "\nPersonality: Beta\n",
          "\nHealth\nHealth: ", "\nExperience |----------| 0/250\n", "\nLevel: 5\n"})
        EXPECT_NE(habitat.find(shown), std::string::npos) << shown << "\n" << habitat;

    const std::string& fed = screens[3];
    for (const char* shown :
         // The growing-up cinematic rebuilt the habitat's body, and the world's grew up with it.
         {"  wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 6 | ",
          "  wolf Midnight (Gray Wolf, kind 0) | world | level 6 | ", "\nLevel: 6\n"})
        EXPECT_NE(fed.find(shown), std::string::npos) << shown << "\n" << fed;
}

// The player's own wolf carries its name label in the world; the stables cover the world and hide it.
TEST(LookScriptTest, NameLabelsListTheirWolfOwnerTextStarsAndWhetherTheyShow) {
    test::TempDir dir;
    auto run = Play(dir, "wait 3\nlook\n" + std::string(test::OPEN_STABLES_SCRIPT) + "look\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    // The pattern leaves the quoted text free and captures only the last word, so one expression
    // serves both screens.
    const std::regex label(
        R"(name labels:\n  'WolfCub' \(own wolf\): "[^"\n]*" \| 0 stars \| (shown|hidden)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(screens[0], m, label)) << screens[0];
    EXPECT_EQ(m[1], "shown") << screens[0];
    ASSERT_TRUE(std::regex_search(screens[1], m, label)) << screens[1];
    EXPECT_EQ(m[1], "hidden") << screens[1];
}

TEST(LookScriptTest, AWrongScreenNameListsTheScreens) {
    test::TempDir dir;
    // An unknown name, no name, and two names that are each valid alone: the three shapes must end
    // the run with code 1.
    for (const char* line : {"view Stables\n", "view\n", "view Main Habitat\n"}) {
        auto run = Play(dir, std::string("wait 3\n") + line);
        EXPECT_EQ(run.exitCode, 1) << line << run.output;
        EXPECT_NE(run.output.find("the screens are Main, Habitat, Follow, Breed, Shop, MainToggle, "),
                  std::string::npos)
            << line << run.output;
    }
    auto run = Play(dir, "wait 3\nview Stables\n");
    EXPECT_NE(run.output.find("there is no screen 'Stables'; "), std::string::npos) << run.output;
}

}  // namespace
