/*
 * Runs the game with small scripts over a temporary save and checks its output, its exit code and
 * the start count it stores. Each test writes its script into the directory that also holds the
 * save.
 */
#include <gtest/gtest.h>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

TEST(UIScriptTest, MainSceneRestsOnTheMainScreenAndCountsItsStarts) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\nlook\nlog 200\n");
    // The three starts share one save, so the count in it grows from run to run.
    for (int start = 1; start <= 3; ++start) {
        auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("scene: MainScene | state: Normal | view: Main\n"), std::string::npos)
            << result.output;
        // From the third start on the store is asked for its review prompt.
        const bool asked = result.output.find("Review prompt: review flow launched") != std::string::npos;
        // Compared both ways: starts 1 and 2 must not ask, start 3 must.
        EXPECT_EQ(asked, start >= 3) << start << result.output;
    }
    // Opened after the last process has ended; three runs leave exactly 3.
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("start_count"), 3);
}

TEST(UIScriptTest, TapOnNoWidgetStopsTheScript) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\ntap Screens/Shop/NoSuchButton\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 24301 --script " + script));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("nothing took the tap at Screens/Shop/NoSuchButton"), std::string::npos)
        << result.output;
    // A `tap` without a path gets a message of its own, different from that of a path that matches
    // nothing.
    auto bare = test::RunProcess(Kestrune(dir, "--seed 24301 --script " + dir.Write("t.txt", "tap\n")));
    EXPECT_NE(bare.output.find("tap needs the path of a widget"), std::string::npos) << bare.output;
}

}  // namespace
