/*
 * Starts the game as its own process on a temporary save, lets it play a short script, then checks
 * both the text it printed and the preferences it left in the save database. One test boots an
 * empty save into the intro story, the other boots a save marked as in game mode into normal play.
 * The database is opened only between or after the runs, so the checks read what a finished run
 * has stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KnownPlayerSave.h"
#include "ProcessRun.h"
#include "core/util/FixedPlayerNames.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// Whole entries are compared, so a name part that is merely contained in a longer entry does not
// count.
bool InList(const auto& list, std::string_view part) {
    return std::find(list.begin(), list.end(), part) != list.end();
}

TEST(BootScriptTest, EmptySaveBootsThroughTransIntoTheIntroStoryInTheMainScene) {
    test::TempDir dir;
    auto script = dir.Write("s.txt", "look\nwait 3\nlook\nnotifications\n");
    auto result = test::RunProcessFromEmptySave(Kestrune(dir, "--seed 4 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("scene: Init\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("scene: MainScene | state: StoryBoard"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("id 0 | due "), std::string::npos) << result.output;
    // 259200 s is 3 x 86400, so the reminder repeats every three days.
    EXPECT_NE(result.output.find("| every 259200 s |"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("id 1 | due "), std::string::npos) << result.output;

    {
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        ASSERT_TRUE(db);
        // The default of -1 tells a missing key apart from a stored version.
        EXPECT_EQ(db->Second().GetInt("GameVersion", -1), 2);
        EXPECT_FALSE(db->Second().HasKey("PlayerName"));
        EXPECT_EQ(db->Plain().GetString("Platform"), "Android");
        db->Close();
    }

    // The reminders were kept in the save and are still pending at the next start.
    auto again = test::RunProcessFromEmptySave(
        Kestrune(dir, "--seed 24301 --script " + dir.Write("n.txt", "notifications\n")));
    EXPECT_NE(again.output.find("id 1 | due "), std::string::npos) << again.output;
}

TEST(BootScriptTest, SaveInGameModeBootsAsAKnownPlayerWithAFixedName) {
    test::TempDir dir;
    {
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        ASSERT_TRUE(db);
        // Has to be in the save before the game starts, because the boot under test chooses its
        // way from it.
        db->Plain().SetString("Mode", "Game");
        db->Close();
    }
    auto script = dir.Write("s.txt", "wait 3\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 9 --script " + script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("scene: MainScene | state: Normal"), std::string::npos) << result.output;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GameVersion", -1), 1);
    const std::string name = db->Second().GetString("PlayerName");
    const auto blank = name.find(' ');
    // The search starts at the blank, so a dash inside the first part is not taken for the
    // separator. In "Ab Cd-Ef" the blank is at 2 and the dash at 5, which gives "Ab", then two
    // characters from 3 ("Cd"), then "Ef".
    const auto dash = name.find('-', blank == std::string::npos ? 0 : blank);
    ASSERT_TRUE(blank != std::string::npos && dash != std::string::npos) << name;
    EXPECT_TRUE(InList(Kestrune::FixedPlayerNames::fixedNames1, std::string_view(name).substr(0, blank)))
        << name;
    EXPECT_TRUE(InList(Kestrune::FixedPlayerNames::fixedNames2,
                       std::string_view(name).substr(blank + 1, dash - blank - 1)))
        << name;
    EXPECT_TRUE(InList(Kestrune::FixedPlayerNames::fixedNames3, std::string_view(name).substr(dash + 1)))
        << name;
    EXPECT_TRUE(db->Plain().GetInt("LanguageSet") == 1);
}

}  // namespace
