#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// The camera glides to the wolf, the follow view shows it, a touch walks the wolf to the point seen
// through the follow camera, and back returns to the overhead view, which no longer lists it.
TEST(FollowScriptTest, FollowOpensOnTheOwnWolfAndBackLeavesIt) {
    test::TempDir dir;
    auto script =
        dir.Write("s.txt", "wait 3\nfollow\nwait 3\nlook\ntouch 640 60\nwait 5\nlook\nback\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto back = result.output.find("view: Main", result.output.find("view: Follow"));
    ASSERT_NE(result.output.find("view: Follow"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("follow: 'WolfCub' (own wolf) camera at"), std::string::npos)
        << result.output;
    ASSERT_NE(back, std::string::npos) << result.output;
    const std::regex touched(
        R"(touched 'Home' at \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\)[^]*wolf: \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\) IDLE)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(result.output, m, touched)) << result.output;
    EXPECT_LT(std::hypot(std::stod(m[1]) - std::stod(m[4]), std::stod(m[3]) - std::stod(m[6])), 0.1)
        << result.output;
    EXPECT_EQ(result.output.find("follow: ", back), std::string::npos) << result.output;
}

// Just above the screen's centre is the ground a few metres in front of the wolf, where the habitat
// row's first display wolf stands in the world's space; it takes no world tap, so the wolf walks there.
TEST(FollowScriptTest, ATapInFrontOfTheWolfWalksItThereThroughTheHabitatRowsWolf) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\nfollow\nwait 3\ntouch 640 420\nwait 8\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::regex touched(
        R"(touched '([^']+)' at \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\)[^]*wolf: \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\) IDLE)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(result.output, m, touched)) << result.output;
    EXPECT_EQ(m[1], "Home") << result.output;
    EXPECT_LT(std::hypot(std::stod(m[2]) - std::stod(m[5]), std::stod(m[4]) - std::stod(m[7])), 0.1)
        << result.output;
}

TEST(FollowScriptTest, FollowTakesNoArguments) {
    test::TempDir dir;
    auto result =
        test::RunProcess(Kestrune(dir, "--seed 24301 --script " + dir.Write("s.txt", "follow now\n")));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("follow takes nothing"), std::string::npos) << result.output;
}

}  // namespace
