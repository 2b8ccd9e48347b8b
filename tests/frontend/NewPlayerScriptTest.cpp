/*
 * Takes an empty save through the intro, the first-run wizard and the main tutorial, by reading
 * and by skipping. The first run of each test goes through `RunProcessFromEmptySave`, since a
 * plain `RunProcess` would give the save a known player's keys and the intro would not play.
 * Progress is followed in the printed output, then checked in the save's database and, in the last
 * test, in the analytics files beside it. A restart in the first test shows that the new player
 * has become a known one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "KnownPlayerSave.h"
#include "ProcessRun.h"
#include "platform/DateTime.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// `args` is appended as it is and has to bring the `--script` option itself.
std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 6 " + args;
}

TEST(NewPlayerScriptTest, AnEmptySavePlaysTheIntroTheWizardAndTheTutorialIntoTheGame) {
    test::TempDir dir;
    // The intro is read line by line with touches, as a player reads it.
    std::string intro = "wait 3\nlook\n";
    // Six touches with a `look` after each, so the spoken lines are printed as they come up and
    // one of them can be searched for below.
    for (int line = 0; line < 6; ++line) intro += "wait 1\ntouch 640 360\nlook\n";
    const std::string script =
        dir.Write("s.txt", intro +
                               "wait 6\n"
                               "look\n"
                               "tap Pages/Language/Go\n"
                               "wait 1\n"
                               "tap Pages/Age/Go\n"
                               "wait 1\n"
                               "tap Pages/FixedName/TypeName\n"
                               "wait 1\n"
                               "type Pages/CustomName/CustomNamePanel/Input  Grey   Wind \n"
                               "look\n"
                               "tap Pages/CustomName/CustomNameGOPanel/Go\n"
                               "wait 6\n"
                               "look\n"
                               "tap TutorialSkipButton\n"
                               "wait 3\n"
                               "look\n");
    auto run = test::RunProcessFromEmptySave(Kestrune(dir, "--script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    // Each search starts where the one before it matched, so the texts must appear in this order.
    // A miss gives npos, and a search from npos misses as well; the first broken link therefore
    // fails the later checks too, and the earliest one missing is the one to look into.
    const auto story = out.find("scene: MainScene | state: StoryBoard");
    const auto line = out.find("speaker: Midnight: The valley is quiet tonight.", story);
    const auto wizard = out.find("wizard: page language", line);
    // The script types the name with blanks around it and three between the words. The wizard must
    // show it trimmed, with a single blank inside.
    const auto typed = out.find("wizard: page typed name | name: Grey Wind", wizard);
    const auto game = out.find("scene: MainScene | state: Normal", typed);
    // The main scene starts the main tutorial; its skip button ends it.
    const auto tutorial = out.find("tutorial: tutorialmainscene, frame Welcome", game);
    // The last screen is printed after the skip button was tapped, so from here to the end no
    // tutorial line may appear.
    const auto skipped = out.rfind("scene: ");
    EXPECT_NE(tutorial, std::string::npos) << out;
    EXPECT_EQ(out.find("tutorial:", skipped), std::string::npos) << out.substr(skipped);
    EXPECT_NE(story, std::string::npos) << out;
    EXPECT_NE(line, std::string::npos) << out;
    EXPECT_NE(wizard, std::string::npos) << out;
    EXPECT_NE(typed, std::string::npos) << out;
    EXPECT_NE(game, std::string::npos) << out;
    EXPECT_NE(out.find("scene: Start"), std::string::npos) << out;

    {
        // The block ends this connection before the game is started again on the same save.
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        ASSERT_TRUE(db);
        EXPECT_EQ(db->Plain().GetString("Mode"), "Game");
        EXPECT_EQ(db->Plain().GetInt("storyboard_isComplete"), 1);
        EXPECT_EQ(db->Plain().GetInt("PlayerNameSet"), 1);
        // The script only taps Go on the age page, so this is the answer the page gives when
        // nothing on it is changed.
        EXPECT_EQ(db->Plain().GetInt("PlayerOver13"), 1);
        EXPECT_TRUE(db->Second().GetBool("TutorialIsComplete"));
        // The cleaned name is what gets stored, not the text as typed.
        EXPECT_EQ(db->Second().GetString("PlayerName"), "Grey Wind");
        EXPECT_EQ(db->Second().GetInt("ThunderRay"), 2);
        EXPECT_EQ(db->Second().GetInt("EarthBlast"), 2);
        db->Close();
    }

    // The next start boots a known player straight into Normal, with the first drop still to come.
    auto again = test::RunProcess(Kestrune(dir, "--script " + dir.Write("n.txt", "wait 3\nlook\n")));
    // A plain `RunProcess` is enough here: the save already has a "Mode", and the seeding before a
    // run leaves such a save alone. What this run shows therefore comes from the first run.
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("scene: MainScene | state: Normal"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("state: StoryBoard"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("wizard:"), std::string::npos) << again.output;
    // The first daily drop is due two minutes after the tutorial: still counting down, no dialog.
    EXPECT_NE(again.output.find("Countdown: 1m "), std::string::npos) << again.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetString("PlayerName"), "Grey Wind");
    const auto drop = platform::DateTime::Parse(db->Second().GetString("DailyRewardTime"));
    // Only the form is checked: the stored text must parse as a date and time. The countdown above
    // covers when it falls due.
    ASSERT_TRUE(drop) << db->Second().GetString("DailyRewardTime");
}

// One tap on the skip button replaces the touches of the first test. The script stops on the
// wizard's first page and prints the app-event analytics from there.
TEST(NewPlayerScriptTest, TheIntrosSkipButtonTakesTheNewPlayerToTheWizard) {
    test::TempDir dir;
    const std::string script =
        dir.Write("s.txt", "wait 3\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\nanalytics facebook\n");
    auto run = test::RunProcessFromEmptySave(Kestrune(dir, "--script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("wizard: page language"), std::string::npos) << run.output;
    // The intro's start is told to the app-event analytics, whatever the player's age.
    EXPECT_NE(run.output.find("\"event\":\"StoryBoardStartedAllAges\""), std::string::npos) << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // The stage has already moved on to "Tutorial" while the wizard is still open; in the first
    // test it becomes "Game" once the tutorial is skipped.
    EXPECT_EQ(db->Plain().GetString("Mode"), "Tutorial");
    EXPECT_EQ(db->Plain().GetInt("storyboard_isComplete"), 1);
}

// A new player who answers over 13 and confirms a fixed name has that told to both analytics services
// once, at the answer; the main scene then reports its events, the tutorial's first among them.
TEST(NewPlayerScriptTest, AnOverThirteenAnswerInTheWizardIsReportedOnceAndTheMainSceneReportsFromThen) {
    // Confirms the fixed name on its own page, where the first test goes on to type one.
    test::TempDir dir;
    const std::string script = dir.Write("s.txt",
                                         "wait 3\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\n"
                                         "tap Pages/Language/Go\nwait 1\ntap Pages/Age/Go\nwait 1\n"
                                         "tap Pages/FixedName/FixedNameGOPanel/Go\nwait 6\nlook\n");
    auto run = test::RunProcessFromEmptySave(Kestrune(dir, "--script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("scene: MainScene | state: Normal"), std::string::npos) << run.output;
    for (const char* file : {"analytics-firebase.jsonl", "analytics-facebook.jsonl"}) {
        std::ifstream in(dir.Path() / "save" / file);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that can't be opened reads as empty text, and the assert
        // below then fails with its name.
        const std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t answer = events.find("\"PlayerOver13Created\"");
        ASSERT_NE(answer, std::string::npos) << file << "\n" << events;
        // Searching from one past the first hit finds a second report, if there is one. The assert
        // above has to come first, as npos + 1 wraps to 0.
        EXPECT_EQ(events.find("\"PlayerOver13Created\"", answer + 1), std::string::npos) << events;
        // Searched from the answer on, so a tutorial event reported before it does not count.
        EXPECT_NE(events.find("tutorialmainscene", answer), std::string::npos) << file << "\n" << events;
    }
}

}  // namespace
