/*
 * Runs the built game as a separate process on a scripted list of typed commands, then judges it
 * by its exit code, its printed text and the values left in its save. A test writes its script
 * into its own temporary folder, builds the command line with Kestrune, and runs it to the end.
 * Tests that check a grant then open the save database through Saved, which has to wait until the
 * process has exited. Developer mode is a command-line flag, so the same commands are tried with
 * and without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

constexpr const char* GOLD_KEY = "GoldSupply";
constexpr const char* GEMS_KEY = "GemSupply";

// Fixes the save folder and the seed, so that runs sharing a TempDir share one save. The closing
// redirection merges the error stream into the output, which lets the tests find refusals and
// ordinary text in one string.
std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 5 " + args +
           " 2>&1";
}

// Returns -1 both when the database cannot be opened and when the key is absent, so either case
// fails a comparison with a real amount.
int Saved(const test::TempDir& dir, const char* key) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    return db ? db->Second().GetInt(key, -1) : -1;
}

TEST(ConsoleScriptTest, DeveloperTypesLinesIntoTheConsoleAndTheGrantsAreSaved) {
    test::TempDir dir;
    const std::string script = dir.Write("s.txt",
                                         "wait 8\n"
                                         "look\n"
                                         "console zukaddgold500\n"
                                         "console zuk addgold500\n"
                                         "console zukaddgoldaddgems\n"
                                         "console zukaddgold99999999999\n"
                                         "console zukxyz\n"
                                         "console zukadddays1\n"
                                         "console zukresettime\n"
                                         "console zukisoffline\n"
                                         "console zukclaimquests\n"
                                         "wait 1\n"
                                         "tap StoryBoardUI/SkipGroup/Skip\n"
                                         "wait 8\n"
                                         "log 30\n"
                                         "look\n"
                                         "quit\n");
    auto run = test::RunProcess(Kestrune(dir, "--developer --script " + script));
    // Exit code 0 also shows that a console command the game rejects, such as zukxyz, is only
    // reported and does not stop the script.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("developer mode; console hidden; "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(DevConsole/ConsoleButton)"), std::string::npos) << run.output;
    // Claiming level 1's quests reaches level 2, whose reward is 200 gold and a gem.
    EXPECT_NE(run.output.find("PlayerLevelUp: 2\nGoldAdded: + 200\nGemsAdded: + 1\n"), std::string::npos)
        << run.output;
    // The amount is beyond a 32-bit int, whose maximum is 2147483647, and has to be refused by
    // name instead of being wrapped into some other grant.
    EXPECT_NE(run.output.find("99999999999 is too large"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"xyz\" is not a valid zuk command"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Offline mode: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Chest progress: 2/2"), std::string::npos) << run.output;
    // resettime is not the full reset: the save keeps the grants.
    EXPECT_EQ(Saved(dir, GOLD_KEY), 10702);
    // Read from the save and not from the printed text, so a grant that was shown but never stored
    // would fail here.
    EXPECT_EQ(Saved(dir, GEMS_KEY), 22);
}

TEST(ConsoleScriptTest, PlayersHaveNoConsole) {
    test::TempDir dir;
    // There is no quit line: the refused console command is itself what ends the run, with exit
    // code 1. The look comes before it so that the screen is printed and can be searched for the
    // console's button.
    const std::string script = dir.Write("s.txt", "wait 8\nlook\nconsole zukzuk\n");
    auto run = test::RunProcess(Kestrune(dir, "--script " + script));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("developer mode is off"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("DevConsole"), std::string::npos) << run.output;
    // The semicolon matters. The refusal "developer mode is off" also contains "developer mode",
    // so a search without it would match in a correct run.
    EXPECT_EQ(run.output.find("developer mode;"), std::string::npos) << run.output;
}

TEST(ConsoleScriptTest, DevelopersSettingsFileChangesThePrefixWord) {
    test::TempDir dir;
    const std::string settings = dir.Write("mine.json", R"({"consolePrefix": "dev"})");
    // The old prefix is tried first and must grant nothing. If zukaddgold5 still worked, the saved
    // gold would be 30010 instead of 30005.
    const std::string script = dir.Write(
        "s.txt", "wait 8\nconsole zukaddgold5\nconsole devaddgold5\nconsole devdev\nwait 8\nquit\n");
    auto run = test::RunProcess(Kestrune(dir, "--developer --settings " + settings + " --script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Starting gold, then 5 from devaddgold5, then 20000 from devdev, the prefix word used as its
    // own command.
    EXPECT_EQ(Saved(dir, GOLD_KEY), 10000 + 5 + 20000);

    // The JSON is well formed and the key is the same as before, so it is the value of the prefix
    // that gets the file refused.
    const std::string broken = dir.Write("broken.json", R"({"consolePrefix": "Dev!"})");
    auto refused =
        test::RunProcess(Kestrune(dir, "--developer --settings " + broken + " --script " + script));
    // The same script ended with 0 under the good settings, so a failure here comes from the
    // settings file.
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_NE(refused.output.find("could not be used"), std::string::npos) << refused.output;
}

TEST(ConsoleScriptTest, FKeySpeedsTheDevelopersGameUp) {
    test::TempDir dir;
    // The second press uses a capital F to show that the key name ignores case. It also switches
    // the speed back, so the two looks show different speeds.
    const std::string script = dir.Write("s.txt", "wait 2\nkey f\nwait 1\nlook\nkey F\nwait 1\nlook\nquit\n");
    auto run = test::RunProcess(Kestrune(dir, "--developer --script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto fast = run.output.find("; time x5");
    ASSERT_NE(fast, std::string::npos) << run.output;
    // The search starts at the x5 match, so only a normal speed printed after the fast one counts.
    // A plain search could be satisfied by text from before the first press.
    EXPECT_NE(run.output.find("; time x1", fast), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FPS: "), std::string::npos) << run.output;
}

TEST(ConsoleScriptTest, KeyPressesNamedKeysAndRefusesOthers) {
    test::TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 1\nkey space\nkey SPACE\nkey f\nkey banana\n");
    auto run = test::RunProcess(Kestrune(dir, "--script " + script));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("key needs one key name: space, escape, f"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("stopped at line 5"), std::string::npos) << run.output;
}

}  // namespace
