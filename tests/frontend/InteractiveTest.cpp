#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

// The game in its interactive mode, with `input` piped in as typed lines.
test::ProcessResult PlayTyped(const test::TempDir& dir, const std::string& input) {
    const std::string typed = dir.Write("typed.txt", input);
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 2 --save " + (dir.Path() / "save").string() +
                            " < " + typed);
}

// What the game printed after each prompt, in order.
std::vector<std::string> AfterPrompts(const std::string& output) {
    std::vector<std::string> parts;
    for (std::size_t at = output.find("> "); at != std::string::npos;) {
        const std::size_t next = output.find("> ", at + 2);
        parts.push_back(output.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2));
        at = next;
    }
    return parts;
}

TEST(InteractiveTest, BlankLinesOnlyPromptAgainAndTheScreenShowsACommandsSettledEffect) {
    test::TempDir dir;
    auto run = PlayTyped(dir, "wait 4\n\n   \n\t \n# a note\ntap Screens/Main/Panels/MenuButton\nback\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    const std::vector<std::string> parts = AfterPrompts(run.output);
    // wait, four blank or comment lines, tap, back, quit.
    ASSERT_EQ(parts.size(), 8u) << run.output;
    EXPECT_NE(parts[0].find("view: Main"), std::string::npos) << parts[0];
    for (int blank = 1; blank <= 4; ++blank) EXPECT_EQ(parts[blank], "") << blank;
    // The menu has walked in by the time its screen is printed, and walked out after `back`.
    EXPECT_NE(parts[5].find("[Close]  (Menu/Close)"), std::string::npos) << parts[5];
    EXPECT_EQ(parts[6].find("(Menu/"), std::string::npos) << parts[6];
    EXPECT_NE(parts[6].find("view: Main"), std::string::npos) << parts[6];
}

TEST(InteractiveTest, EndOfInputRunsAnUnfinishedLastLineAndLeavesTheGame) {
    test::TempDir dir;
    // The last line has no newline: it still runs.
    auto run = PlayTyped(dir, "wait 3\nbogus\nview Nowhere");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Unknown command 'bogus'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("there is no screen 'Nowhere'"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "save" / "prefs.db"));
}

}  // namespace
