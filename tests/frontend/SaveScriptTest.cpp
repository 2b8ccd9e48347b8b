/*
 * Plays short scripts against saves that cannot be written, cannot be read or are locked by
 * another program, and checks what the player is told. The tests prepare prefs.db themselves,
 * through the game's own database class, a plain file write or an earlier run, then start the game
 * as a separate process. Afterwards they compare the file's bytes or rows with a copy taken before
 * the run. That copy has to be taken after the last preparation and before the game starts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "PrefsFile.h"
#include "ProcessRun.h"
#include "WithoutFileAccessOverride.h"
#include "platform/SqlitePrefsDatabase.h"

namespace fs = std::filesystem;

namespace {

fs::path SaveDir(const test::TempDir& dir) {
    return dir.Path() / "save";
}

// Commands built for one test share one save directory, so a later run continues the save of an
// earlier one.
std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + SaveDir(dir).string() + " " + args;
}

// The ASSERT leaves only this helper: a failed Open marks the test as failed, but the caller goes
// on. Close() ends the connection before the caller reads the file or starts the game.
void MakeSave(const test::TempDir& dir, const char* language) {
    auto db = platform::SqlitePrefsDatabase::Open(SaveDir(dir));
    ASSERT_TRUE(db);
    db->Plain().SetString("Mode", "Game");
    db->Plain().SetString("Language", language);
    db->Close();
}

TEST(SaveScriptTest, AReadOnlySaveIsToldAtStartInThePlayersLanguageAndLeftAsItWas) {
    // std::pair deduces const char* for both members, so the two entries have one type in spite of
    // their different text lengths, as the braced list needs.
    for (const auto& [language, told] :
         {std::pair{"English", "cannot be written. You can play, but nothing of this game will be saved."},
          std::pair{"German", "kann nicht geschrieben werden. Du kannst spielen"}}) {
        SCOPED_TRACE(language);
        test::TempDir dir;
        MakeSave(dir, language);
        const fs::path file = SaveDir(dir) / "prefs.db";
        const auto bytes = test::FileBytes(file);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto script = dir.Write("s.txt", "wait 2\nlook\n");
        // File modes do not stop root from writing, so the command gets a prefix; without it the
        // read-only mode might mean nothing to the game.
        const auto result = test::RunProcess(test::WithoutFileAccessOverridePrefix() +
                                             Kestrune(dir, "--seed 3 --script " + script));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find(file.string() + " " + told), std::string::npos) << result.output;
        // Reaching the main scene shows that the warning does not end the game.
        EXPECT_NE(result.output.find("scene: MainScene"), std::string::npos) << result.output;
        EXPECT_EQ(test::FileBytes(file), bytes);
    }
}

// A player's level-2 save in a folder that cannot be written, or in a file that cannot: the game plays
// it, says once that nothing will be saved, and never that it is "being saved again".
TEST(SaveScriptTest, AReadOnlySaveFolderOrFilePlaysTheSavedGameAndNeverSaysItIsSavedAgain) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        test::TempDir dir;
        // A save as a game leaves it, then at level 2 with 77 gems.
        const auto script = dir.Write("s.txt", "wait 3\nlook\nwait 2\nlook\n");
        ASSERT_EQ(test::RunProcess(Kestrune(dir, "--seed 3 --script " + script)).exitCode, 0);
        {
            auto db = platform::SqlitePrefsDatabase::Open(SaveDir(dir));
            ASSERT_TRUE(db);
            db->Second().SetInt("PlayerLevel", 2);
            db->Second().SetInt("GemSupply", 77);
            db->Close();
        }
        const fs::path file = SaveDir(dir) / "prefs.db";
        // Taken after the edit above, so level 2 and 77 gems are part of what must survive.
        const auto bytes = test::FileBytes(file);
        // The folder becomes 0544: it can still be entered and its files read, but SQLite cannot
        // create a journal beside the database. The file keeps its own mode in that case; in the
        // other it becomes 0444.
        fs::permissions(folder ? SaveDir(dir) : file, folder ? readOnly | fs::perms::owner_exec : readOnly);
        const auto result = test::RunProcess(test::WithoutFileAccessOverridePrefix() +
                                             Kestrune(dir, "--seed 3 --script " + script));
        // Restored before the next ASSERT can leave the test, so the temporary files can be
        // deleted whatever the result.
        fs::permissions(SaveDir(dir), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(
            result.output.find("cannot be written. You can play, but nothing of this game will be saved."),
            std::string::npos)
            << result.output;
        // These three messages belong to other troubles: a save that recovers, one that fails for
        // the moment and one that does not open.
        EXPECT_EQ(result.output.find("being saved again"), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("cannot be saved right now"), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("could not be opened"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("PlayerLevel: 2\n"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("GemsAmount: 77\n"), std::string::npos) << result.output;
        EXPECT_EQ(test::FileBytes(file), bytes);
    }
}

TEST(SaveScriptTest, ADamagedSaveIsToldAtStartAndKeptAside) {
    test::TempDir dir;
    fs::create_directories(SaveDir(dir));
    // SQLite database files begin with a fixed header, which this text lacks, so reading it as a
    // database fails.
    std::ofstream(SaveDir(dir) / "prefs.db", std::ios::binary) << "not a database at all";
    const auto result =
        test::RunProcess(Kestrune(dir, "--seed 3 --script " + dir.Write("s.txt", "wait 1\n")));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Only the fixed start of the kept file's name is matched; what follows the dash is left open.
    EXPECT_NE(result.output.find("Your saved game could not be read. It was kept as prefs.db.damaged-"),
              std::string::npos)
        << result.output;
}

TEST(SaveScriptTest, ASaveThatKeepsFailingIsToldWhileThePlayGoesOn) {
    test::TempDir dir;
    MakeSave(dir, "English");
    const fs::path file = SaveDir(dir) / "prefs.db";
    const auto rows = test::ReadPrefsRows(file);
    ASSERT_TRUE(rows);
    // Another program holds the write lock for the whole run.
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // IMMEDIATE takes the write lock now rather than at the first write. Others can still read, so
    // the game can load its save but not store to it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto result =
        test::RunProcess(Kestrune(dir, "--seed 3 --script " + dir.Write("s.txt", "wait 2\nlook\n")));
    // Nothing was written in this transaction, so a change in the rows below could only come from
    // the game.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Your game cannot be saved right now; your latest progress is not saved"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("scene: MainScene"), std::string::npos) << result.output;
    EXPECT_EQ(test::ReadPrefsRows(file), rows) << "nothing of the run landed half";
}

}  // namespace
