/*
 * Runs the game executable on scripted taps and back presses, then searches the printed screens
 * for what each press closed: a dialog alone, a popup along with its screen, or the game itself.
 * Each look that runs yields one entry in screens, so the indexes follow the order of looks in the
 * script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"

namespace {

// The fixed opening steps come before the caller's script, so its first tap can already name a
// button on the wolf's screen.
test::ProcessResult Play(const test::TempDir& dir, const std::string& script) {
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 3 --save " + (dir.Path() / "save").string() +
                            " --script " +
                            dir.Write("s.txt", "wait 3\n" + std::string(test::OPEN_STABLES_SCRIPT) + script));
}

TEST(BackKeyScriptTest, BackClosesTheSellDialogFirstThenLeavesTheScreenThenQuitsFromMain) {
    test::TempDir dir;
    auto run = Play(dir,
                    "tap Screens/Habitat/HabitatUI/Wolf/Sell\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n"
                    "back\nwait 1\nlook\n");
    // Quitting by the back key must also end the process with code 0, though script lines remain.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    // The last back quit the game from the Main screen: its look never ran.
    ASSERT_EQ(screens.size(), 3u) << run.output;
    EXPECT_NE(screens[0].find("[Close]  (Dialog/Close)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("view: Habitat"), std::string::npos) << screens[1];
    // The bare path prefix matches whatever the dialog would list, not just its Close button.
    EXPECT_EQ(screens[1].find("(Dialog/"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Sell]  (Screens/Habitat/HabitatUI/Wolf/Sell)"), std::string::npos)
        << "the wolf is still there: " << screens[1];
    // The newline keeps a longer view name starting with Main from matching.
    EXPECT_NE(screens[2].find("view: Main\n"), std::string::npos) << screens[2];
}

TEST(BackKeyScriptTest, BackClosesTheCubPopupBeforeTheViewChanges) {
    test::TempDir dir;
    auto run = Play(dir, "tap Screens/Habitat/HabitatUI/Wolf/PlayAs\nwait 1\nlook\nback\nwait 1\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("(PlayAsWolfCubPopup/Close)"), std::string::npos) << screens[0];
    // Closing the popup goes back to Main, and the popup went with it.
    EXPECT_NE(screens[1].find("view: Main\n"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("PlayAsWolfCubPopup"), std::string::npos) << screens[1];
}

}  // namespace
