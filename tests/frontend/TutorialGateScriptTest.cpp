/*
 * Plays scripted tutorials from a seeded save and reads the printed looks to see which buttons the
 * game offers. One game is led to the menu button and ends with a refused tap; the other skips the
 * tutorial, opens the shop and is then started again on the same save. LastLook and Looks cut the
 * output into single looks, so a check cannot be met by text from an earlier moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnownPlayerSave.h"
#include "ProcessRun.h"

namespace {

// `script` is the path of a script file, not its text. The seed is fixed because the scripts touch
// screen coordinates.
std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

// Runs to the end of the output, so it also holds what was printed after the look. It is empty
// when there was no look, which makes the searches for expected text fail.
std::string LastLook(const std::string& output) {
    const std::size_t at = output.rfind("scene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

// Each `look` of a run, in order.
std::vector<std::string> Looks(const std::string& output) {
    std::vector<std::string> looks;
    // The added newline lets a look on the very first line match too, while "scene: " in the
    // middle of a line is not taken for a start.
    const std::string text = "\n" + output;
    for (std::size_t at = text.find("\nscene: "); at != std::string::npos;) {
        const std::size_t next = text.find("\nscene: ", at + 1);
        // Skips the leading newline and stops before the next one: with matches at 0 and 40 it
        // takes 39 characters from position 1. The last look has no successor and runs to the end.
        looks.push_back(text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return looks;
}

constexpr const char* HELD_BACK =
    "held back until the main tutorial is over: Screens/Main/Panels/MoreGamesButton, "
    "Screens/Main/BottomLeft/ShopButton";

TEST(TutorialGateScriptTest, TheShopAndMoreGamesAreRefusedDuringTheTutorialAndWorkAfterIt) {
    // Led to the menu button, the player sees it alone of its row; the button beside it is refused.
    {
        test::TempDir dir;
        test::SeedTutorialPlayer(dir.Path() / "save");
        // The refused tap comes last, after the look, so the look is already printed when the run
        // fails with exit code 1.
        const std::string script =
            "wait 4\ntouch 434 475\nwait 2\ntouch 434 475\nwait 2\ntouch 634 364\nwait 4\n"
            "touch 434 475\nwait 1\nlook\ntap Screens/Main/Panels/MoreGamesButton\n";
        auto run = test::RunProcess(Kestrune(dir, dir.Write("lesson.txt", script)));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::string look = LastLook(run.output);
        EXPECT_NE(look.find("frame OpenQuestLog"), std::string::npos) << look;
        // The newline closes the list: a second button left on would follow the path and break the
        // match.
        EXPECT_NE(look.find("button left on: Screens/Main/Panels/MenuButton\n"), std::string::npos) << look;
        EXPECT_NE(look.find(HELD_BACK), std::string::npos) << look;
        // The parentheses matter, since the held-back line names the same path without them.
        EXPECT_EQ(look.find("(Screens/Main/Panels/MoreGamesButton)"), std::string::npos) << look;
        EXPECT_NE(run.output.find(
                      "Screens/Main/Panels/MoreGamesButton is held back until the main tutorial is over"),
                  std::string::npos)
            << run.output;
    }
    // Skipped, the tutorial gives them back; so does every later start.
    test::TempDir dir;
    test::SeedTutorialPlayer(dir.Path() / "save");
    auto run =
        test::RunProcess(Kestrune(dir, dir.Write("skip.txt",
                                                 "wait 4\nlook\ntap TutorialSkipButton\nwait 3\nlook\n"
                                                 "tap Screens/Main/BottomLeft/ShopButton\nwait 2\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> looks = Looks(run.output);
    // Three looks are expected: in the welcome frame, after the skip and after the shop tap. The
    // assertion protects the indices below.
    ASSERT_EQ(looks.size(), 3u) << run.output;
    EXPECT_NE(looks[0].find("frame Welcome"), std::string::npos) << looks[0];
    EXPECT_NE(looks[0].find(HELD_BACK), std::string::npos) << looks[0];
    // Searches for the short phrase, so a single button still held back would fail it as well.
    EXPECT_EQ(looks[1].find("held back"), std::string::npos) << looks[1];
    EXPECT_NE(looks[1].find("(Screens/Main/Panels/MoreGamesButton)"), std::string::npos) << looks[1];
    EXPECT_NE(looks[1].find("(Screens/Main/BottomLeft/ShopButton)"), std::string::npos) << looks[1];
    // The changed view proves that the tap on the shop button took effect, not just that the
    // button was listed.
    EXPECT_NE(looks[2].find("view: ShopEntry"), std::string::npos) << looks[2];

    // Uses the same directory, so this start reads the save in which the tutorial was skipped.
    auto again = test::RunProcess(Kestrune(dir, dir.Write("again.txt", "wait 3\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string restarted = LastLook(again.output);
    EXPECT_EQ(restarted.find("held back"), std::string::npos) << restarted;
    EXPECT_NE(restarted.find("(Screens/Main/BottomLeft/ShopButton)"), std::string::npos) << restarted;
    EXPECT_NE(restarted.find("(Screens/Main/Panels/MoreGamesButton)"), std::string::npos) << restarted;
}

}  // namespace
