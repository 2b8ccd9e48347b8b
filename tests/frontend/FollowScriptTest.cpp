#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// The point a touch reached and where the wolf later stood idle, as the output tells them: "touched
// 'NAME' at (X, Y, Z)", then a later "wolf: (X, Y, Z) IDLE". Read by hand: a regular expression over
// the whole output recurses once per character and runs out of stack on a long run.
struct TouchAndRest {
    std::string touched;
    double point[3] = {};
    double wolf[3] = {};
};

std::optional<TouchAndRest> FindTouchAndRest(const std::string& output) {
    TouchAndRest found;
    const auto at = output.find("touched '");
    if (at == std::string::npos) return std::nullopt;
    const auto nameEnd = output.find('\'', at + 9);
    if (nameEnd == std::string::npos) return std::nullopt;
    found.touched = output.substr(at + 9, nameEnd - at - 9);
    if (std::sscanf(output.c_str() + nameEnd, "' at (%lf, %lf, %lf)", &found.point[0], &found.point[1],
                    &found.point[2]) != 3)
        return std::nullopt;
    for (auto wolf = output.find("wolf: (", nameEnd); wolf != std::string::npos;
         wolf = output.find("wolf: (", wolf + 1)) {
        char state[8] = {};
        if (std::sscanf(output.c_str() + wolf, "wolf: (%lf, %lf, %lf) %7s", &found.wolf[0], &found.wolf[1],
                        &found.wolf[2], state) == 4 &&
            std::string(state) == "IDLE")
            return found;
    }
    return std::nullopt;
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
    const auto m = FindTouchAndRest(result.output);
    ASSERT_TRUE(m) << result.output;
    EXPECT_EQ(m->touched, "Home") << result.output;
    EXPECT_LT(std::hypot(m->point[0] - m->wolf[0], m->point[2] - m->wolf[2]), 0.1) << result.output;
    EXPECT_EQ(result.output.find("follow: ", back), std::string::npos) << result.output;
}

// Just above the screen's centre is the ground a few metres in front of the wolf, where the habitat
// row's first display wolf stands in the world's space; it takes no world tap, so the wolf walks there.
TEST(FollowScriptTest, ATapInFrontOfTheWolfWalksItThereThroughTheHabitatRowsWolf) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\nfollow\nwait 3\ntouch 640 420\nwait 8\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto m = FindTouchAndRest(result.output);
    ASSERT_TRUE(m) << result.output;
    EXPECT_EQ(m->touched, "Home") << result.output;
    EXPECT_LT(std::hypot(m->point[0] - m->wolf[0], m->point[2] - m->wolf[2]), 0.1) << result.output;
}

TEST(FollowScriptTest, FollowTakesNoArguments) {
    test::TempDir dir;
    auto result =
        test::RunProcess(Kestrune(dir, "--seed 24301 --script " + dir.Write("s.txt", "follow now\n")));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("follow takes nothing"), std::string::npos) << result.output;
}

}  // namespace
