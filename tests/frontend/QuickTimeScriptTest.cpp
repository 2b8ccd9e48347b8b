#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& save, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / save).string() + " " + args;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The chase needle runs at half a bar a second towards its target at 0.6, so the script knows when
// to tap: 1.47 s after the start (the fade-in and the needle's return come first). The rabbit needs
// one success before the final event, whose needle sweeps at a speed the seed fixes.
TEST(QuickTimeScriptTest, TappingTheBarOnTargetCatchesTheRabbit) {
    test::TempDir dir;
    auto script = dir.Write("s.txt",
                            "wait 3\nquicktime Rabbit\nwait 1.47\nlook\ntap QuickTime/Bar/Frame\n"
                            "wait 1.2\nlook\ntap QuickTime/Bar/Frame\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "save", "--seed 3 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("quick-time RabbitChase: SlideBar: needle 0.60 target 0.60"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("| tap QuickTime/Bar/Frame"), std::string::npos);
    EXPECT_EQ(Count(result.output, "quick-time result: "), 2u) << result.output;
    EXPECT_EQ(Count(result.output, ", failure"), 0u) << result.output;
    EXPECT_NE(result.output.find("quick-time RabbitFinal: BackAndForth:"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("the Rabbit hunt's final event: caught"), std::string::npos)
        << result.output;
    // Once over, nothing of it is left to show.
    const std::string last = result.output.substr(result.output.rfind("scene: "));
    EXPECT_EQ(last.find("quick-time Rabbit"), std::string::npos) << last;
}

TEST(QuickTimeScriptTest, MistimedTapsMissAndTheChaseGoesOn) {
    test::TempDir dir;
    auto script =
        dir.Write("s.txt", "wait 3\nquicktime Rabbit\nwait 0.9\ntap QuickTime/Bar/Frame\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "save", "--seed 3 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(", failure\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("quick-time RabbitChase"), std::string::npos) << result.output;
}

// Dots come at places the seed fixes: one run reads where the first dot is, a second run with the
// same commands up to then presses it there and holds the finger a while.
TEST(QuickTimeScriptTest, DotsArePressedWhereLookShowsThem) {
    test::TempDir dir;
    const std::string prefix = "wait 3\nquicktime Sheep\nwait 0.5\n";
    auto first =
        test::RunProcess(Kestrune(dir, "a", "--seed 5 --script " + dir.Write("a.txt", prefix + "look\n")));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::smatch dot;
    ASSERT_TRUE(
        std::regex_search(first.output, dot, std::regex(R"(dot QuickTime/Dots/Dot1 at (-?\d+) (-?\d+))")))
        << first.output;
    const std::string at = dot[1].str() + " " + dot[2].str();

    auto script = dir.Write("b.txt", prefix + "press 5 5\nrelease\npress " + at +
                                         "\nwait 0.3\nrelease\nlook\nwait 0.2\ntap QuickTime/Dots/Dot2\n"
                                         "wait 0.6\ntap QuickTime/Dots/Dot3\nwait 3\n");
    auto second = test::RunProcess(Kestrune(dir, "b", "--seed 5 --script " + script));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Dots: 1 of 4 pressed (goal 3)"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("quick-time result: 3.00 of 4.00, success"), std::string::npos)
        << second.output;
}

TEST(QuickTimeScriptTest, PointerAndQuickTimeCommandsExplainBadUse) {
    struct Case {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"press here", "press needs a screen point"},
        {"release", "no finger is down"},
        {"quicktime Wolf", "no prey 'Wolf' has quick-time events"},
        {"quicktime", "quicktime needs a prey"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        auto script = dir.Write("s.txt", std::string("wait 3\n") + c.command + "\n");
        auto result = test::RunProcess(Kestrune(dir, "save", "--seed 24301 --script " + script));
        EXPECT_EQ(result.exitCode, 1) << c.command << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.command << "\n" << result.output;
    }
}

}  // namespace
