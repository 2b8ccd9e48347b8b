#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// A touch on the own wolf opens the follow view on it; a touch on the jump beside the rock sends the
// wolf over it onto the rock.
TEST(InteractScriptTest, TouchingTheWolfFollowsItAndTouchingAJumpJumpsIt) {
    test::TempDir dir;
    const std::string script =
        "wait 3\ntouch 640 360\nwait 2\nlook\nback\nwait 1\ntouch 760 540\nwait 8\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const auto wolf = out.find("touched 'WolfCub'");
    ASSERT_NE(wolf, std::string::npos) << out;
    EXPECT_NE(out.find("follow: 'WolfCub' (own wolf)", wolf), std::string::npos) << out;
    const auto jump = out.find("touched 'Jump_Home'", wolf);
    ASSERT_NE(jump, std::string::npos) << out;
    EXPECT_NE(out.find("view: Main", jump), std::string::npos) << out;
    EXPECT_NE(out.find("wolf: (7.50, 1.60, 10.00) IDLE", jump), std::string::npos) << "on the rock\n" << out;
}

}  // namespace
