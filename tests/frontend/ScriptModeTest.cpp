/*
 * Checks the command line and script mode of the game from outside, by exit code and output: 0 for
 * a finished script or help, 1 for a script stopped by a failing command, 2 for unusable
 * arguments.
 */
#include <gtest/gtest.h>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

TEST(ScriptModeTest, WaitAndLookRunAndExitZero) {
    test::TempDir dir;
    // The comment and the blank line must be skipped, a wait may be a fraction of a second, and
    // the script may end without quit.
    auto script = dir.Write("script.txt", "look\nwait 0.5\n# a comment\n\nlook\nlog\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 3 --script " + script));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("scene: "), std::string::npos) << result.output;
}

TEST(ScriptModeTest, FailingCommandsStopTheScriptWithANonZeroCode) {
    test::TempDir dir;
    // In order: an unknown command, a missing, a negative and a non-numeric time, and a
    // non-numeric count.
    for (const char* line : {"dance\n", "wait\n", "wait -1\n", "wait soon\n", "log many\n"}) {
        auto script = dir.Write("bad.txt", line);
        auto result = test::RunProcess(Kestrune(dir, "--seed 24301 --script " + script));
        EXPECT_EQ(result.exitCode, 1) << line << result.output;
        EXPECT_NE(result.output.find("the script stopped at line 1"), std::string::npos) << result.output;
    }
}

TEST(ScriptModeTest, HelpAndBadArguments) {
    test::TempDir dir;
    auto help = test::RunProcess(std::string(KESTRUNE_EXE) + " --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: kestrune"), std::string::npos);
    // Neither a bad value, an unknown option nor a missing script file gets as far as playing, so
    // the code is 2, not 1.
    EXPECT_EQ(test::RunProcess(Kestrune(dir, "--seed banana")).exitCode, 2);
    EXPECT_EQ(test::RunProcess(Kestrune(dir, "--frobnicate")).exitCode, 2);
    EXPECT_EQ(test::RunProcess(Kestrune(dir, "--script " + (dir.Path() / "missing.txt").string())).exitCode,
              2);
}

TEST(ScriptModeTest, SaveDirectoryIsPrivateToItsOwner) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "quit\n");
    ASSERT_EQ(test::RunProcess(Kestrune(dir, "--seed 24301 --script " + script)).exitCode, 0);
    auto perms = std::filesystem::status(dir.Path() / "save").permissions();
    // The game created this directory itself. The mask keeps the nine rwx bits and drops special
    // ones such as setgid, which a parent directory can pass on; what remains must be 0700.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

}  // namespace
