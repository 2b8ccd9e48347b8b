/*
 * Runs the game executable as a child process on a script of player commands and judges it by its
 * exit code and printed output alone. Each test makes its own temporary directory, writes the
 * script into it, builds the command line with Kestrune and searches the output for text. The
 * steering test also turns the printed wolf positions into numbers, so that it can compare where
 * the wolf stood from one look to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// The same taps serve both ways: the test sends them once to reach the joystick and once more to
// return to tap navigation. The text ends in a newline, so further commands can be appended
// directly.
constexpr const char* SWITCH_STYLE =
    "tap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/Settings/CamStyle\nback\nwait 1\n";

struct Spot {
    double x, z;
};

// Every "wolf: (x, y, z)" line of the output, in order.
std::vector<Spot> WolfSpots(const std::string& output) {
    // Static, so the pattern is compiled once. Groups 1 and 3 become x and z; the height in group
    // 2 is matched but dropped, as the checks compare ground positions only.
    static const std::regex line(R"(wolf: \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\))");
    std::vector<Spot> spots;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        spots.push_back({std::stod((*it)[1]), std::stod((*it)[3])});
    return spots;
}

// A new player switches to the joystick, steers the wolf north with a held drag, switches back and
// walks by tapping again.
TEST(SteeringScriptTest, TheJoystickSteersTheWolfNorthAndTapsWalkAgainAfterSwitchingBack) {
    test::TempDir dir;
    // The script holds six looks, and the indices into `spots` below depend on their order. Adding
    // or removing a look shifts them.
    const std::string script = std::string("wait 3\n") + SWITCH_STYLE +
                               "look\n"
                               "touch 640 360\nwait 1\nlook\n"
                               "press 160 160\ndrag 195 195\nwait 2\nlook\nrelease\nwait 1\nlook\n" +
                               SWITCH_STYLE + "look\ntouch 900 360\nwait 6\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;

    // The reach explains the later reading: the drag from 160 to 195 moves 35 on each axis, and 35
    // / 50 = 0.70. Its length is about 49.5, just inside the reach of 50.
    const auto shown = out.find("joystick at 160 160 (reach 50) reads (0.00, 0.00)");
    ASSERT_NE(shown, std::string::npos) << out;
    EXPECT_NE(out.find("joystick style: a tap does not walk the wolf"), std::string::npos) << out;
    EXPECT_NE(out.find("reads (0.70, 0.70), held"), std::string::npos) << out;

    const std::vector<Spot> spots = WolfSpots(out);
    // Must be an ASSERT, because indices up to 5 are read below.
    ASSERT_GE(spots.size(), 6u) << out;
    // spots: before the joystick, after the tap, while steering, after the release, back in tap
    // navigation, after the tap walk.
    EXPECT_NEAR(spots[1].x, spots[0].x, 0.01) << "the tap did not walk the wolf\n" << out;
    EXPECT_NEAR(spots[1].z, spots[0].z, 0.01) << out;
    EXPECT_GE(spots[3].z - spots[0].z, 10) << out;
    EXPECT_NEAR(spots[3].x, spots[0].x, 0.5) << "due north\n" << out;
    // The search starts at the last held reading, so an IDLE printed before the steering cannot
    // satisfy it.
    EXPECT_NE(out.find("IDLE", out.rfind("reads (0.70, 0.70), held")), std::string::npos) << out;

    const std::string tail = out.substr(out.rfind("touched"));
    // Starts at the last look before the final touch, so it covers both looks taken after
    // switching back.
    const std::string lastLooks = out.substr(out.rfind("scene: ", out.rfind("touched")));
    EXPECT_EQ(lastLooks.find("joystick at"), std::string::npos) << "hidden in tap navigation\n" << out;
    const std::regex touched(R"(touched '[A-Za-z_]+' at \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(tail, m, touched)) << out;
    // The wolf must end within 0.3 of the touched point, measured on the ground from x and z.
    EXPECT_LT(std::hypot(std::stod(m[1]) - spots[5].x, std::stod(m[3]) - spots[5].z), 0.3) << out;
}

TEST(SteeringScriptTest, AHeldFingerTakesOnlyTheShortDragAndReleaseNeedsAFinger) {
    test::TempDir dir;
    auto result = test::RunProcess(Kestrune(
        dir, "--seed 24301 --script " + dir.Write("s.txt", "wait 1\npress 160 160\ndrag 1 2 3 4\n")));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("a finger is down: `drag X Y` moves it, `release` lifts it"),
              std::string::npos)
        << result.output;
}

// The follow view's movement panel steps the speed down to Walk; the arrows follow the choice.
TEST(SteeringScriptTest, TheMovementPanelOfTheFollowViewSwitchesToWalking) {
    test::TempDir dir;
    const std::string script =
        "wait 3\nfollow\nwait 3\nlook\ntap Screens/Follow/Movement/Previous/Arrow\nwait 1\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const auto first = out.find("Speed: Run");
    ASSERT_NE(first, std::string::npos) << out;
    // Searching from `first` on accepts Walk only after Run has been shown.
    const auto walk = out.find("Speed: Walk", first);
    ASSERT_NE(walk, std::string::npos) << out;
    EXPECT_EQ(out.substr(0, walk).find("Movement/Next/Arrow"), std::string::npos) << "Run is the top\n"
                                                                                  << out;
    EXPECT_NE(out.find("(Screens/Follow/Movement/Next/Arrow)", walk), std::string::npos) << out;
    // No previous arrow may be listed once Walk is shown, so Walk is the lowest step.
    EXPECT_EQ(out.find("(Screens/Follow/Movement/Previous/Arrow)", walk), std::string::npos) << out;
}

}  // namespace
