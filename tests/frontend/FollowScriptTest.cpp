#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// The camera glides to the wolf, the follow view shows it from behind, and back returns to the
// overhead view, which no longer lists the follow camera.
TEST(FollowScriptTest, FollowOpensOnTheOwnWolfAndBackLeavesIt) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\nfollow\nwait 3\nlook\nback\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto back = result.output.find("view: Main", result.output.find("view: Follow"));
    ASSERT_NE(result.output.find("view: Follow"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("follow: 'WolfCub' (own wolf) camera at"), std::string::npos)
        << result.output;
    ASSERT_NE(back, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("follow: ", back), std::string::npos) << result.output;
}

TEST(FollowScriptTest, FollowTakesNoArguments) {
    test::TempDir dir;
    auto result = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", "follow now\n")));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("follow takes nothing"), std::string::npos) << result.output;
}

}  // namespace
