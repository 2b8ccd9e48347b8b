/*
 * Sends screen touches to the game through scripts and works out from the printed coordinates
 * where the wolf went. LastPoint turns the text into numbers, and the tests compare the wolf's
 * place with the touched point or with the edge of the lake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

struct Point {
    double x, y, z;
};

// The last point printed after `prefix` as "(x, y, z)".
std::optional<Point> LastPoint(const std::string& text, const std::string& prefix) {
    // The prefix becomes part of the pattern, so it may hold regex syntax, as the "touched" one
    // below does, and a literal bracket in it would need escaping. Numbers in exponent form do not
    // match.
    const std::regex pattern(prefix + R"(\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\))");
    std::optional<Point> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found = Point{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])};
    // Empty when nothing matched, so callers test it before reading the point.
    return found;
}

TEST(WorldScriptTest, TouchingTheGroundWalksTheWolfToThatPoint) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\nlook\ntouch 560 420\nlook\nwait 8\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("view: Main"), std::string::npos) << result.output;

    // Cutting the output at the first "touched" leaves only the look before the touch, so the last
    // wolf point in that part is where it started.
    const auto start = LastPoint(result.output.substr(0, result.output.find("touched")), "wolf: ");
    const auto touched = LastPoint(result.output, "touched '[A-Za-z]+' at ");
    ASSERT_TRUE(start && touched) << result.output;
    EXPECT_NE(result.output.find(" MOVING to "), std::string::npos) << result.output;
    // Over the whole output the last wolf point is the one from the look after `wait 8`.
    const auto end = LastPoint(result.output, "wolf: ");
    ASSERT_TRUE(end);
    EXPECT_NE(result.output.rfind(") IDLE"), std::string::npos);
    // It went somewhere, and stopped where the finger was (the arrival distance of its movement).
    EXPECT_GT(std::hypot(touched->x - start->x, touched->z - start->z), 2.0) << result.output;
    // Distances use x and z only, so a difference in height does not count: 3 along x and 4 along
    // z make 5 at whatever y.
    EXPECT_LT(std::hypot(end->x - touched->x, end->z - touched->z), 0.1) << result.output;
}

// The lake is ground only flyers cross: a touch on it sends no walking wolf onto the water.
TEST(WorldScriptTest, TouchingTheLakeSendsNoWalkerOntoTheWater) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "wait 3\ntouch 1270 360\nwait 10\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Fatal, because a touch that missed the lake would let the wolf stay off the water without
    // proving anything.
    ASSERT_NE(result.output.find("touched 'Lake' at "), std::string::npos) << result.output;
    const auto end = LastPoint(result.output, "wolf: ");
    ASSERT_TRUE(end) << result.output;
    EXPECT_LT(end->x, 25.0) << result.output;  // the lake begins at x = 25
}

TEST(WorldScriptTest, TouchNeedsAScreenPoint) {
    test::TempDir dir;
    auto result =
        test::RunProcess(Kestrune(dir, "--seed 24301 --script " + dir.Write("s.txt", "touch here\n")));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("touch needs a screen point"), std::string::npos) << result.output;
}

}  // namespace
