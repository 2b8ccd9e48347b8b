#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

constexpr const char* OPEN_STABLES =
    "wait 3\n"
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Stables\nwait 2\n";

test::ProcessResult Play(const test::TempDir& dir, const std::string& script) {
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 3 --save " + (dir.Path() / "save").string() +
                            " --script " + dir.Write("s.txt", std::string(OPEN_STABLES) + script));
}

// The screens `look` printed, in order.
std::vector<std::string> Screens(const std::string& output) {
    std::vector<std::string> screens;
    for (std::size_t at = output.find("scene: "); at != std::string::npos;) {
        const std::size_t next = output.find("scene: ", at + 1);
        screens.push_back(output.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

TEST(BackKeyScriptTest, BackClosesTheSellDialogFirstThenLeavesTheScreenThenQuitsFromMain) {
    test::TempDir dir;
    auto run = Play(dir,
                    "tap Screens/Habitat/HabitatUI/Wolf/Sell\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = Screens(run.output);
    // The last back quit the game from the Main screen: its look never ran.
    ASSERT_EQ(screens.size(), 3u) << run.output;
    EXPECT_NE(screens[0].find("[Close]  (Dialog/Close)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("view: Habitat"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("(Dialog/"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Sell]  (Screens/Habitat/HabitatUI/Wolf/Sell)"), std::string::npos)
        << "the wolf is still there: " << screens[1];
    EXPECT_NE(screens[2].find("view: Main\n"), std::string::npos) << screens[2];
}

TEST(BackKeyScriptTest, BackClosesTheCubPopupBeforeTheViewChanges) {
    test::TempDir dir;
    auto run = Play(dir, "tap Screens/Habitat/HabitatUI/Wolf/PlayAs\nwait 1\nlook\nback\nwait 1\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = Screens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("(PlayAsWolfCubPopup/Close)"), std::string::npos) << screens[0];
    // Closing the popup goes back to Main, and the popup went with it.
    EXPECT_NE(screens[1].find("view: Main\n"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("PlayAsWolfCubPopup"), std::string::npos) << screens[1];
}

}  // namespace
