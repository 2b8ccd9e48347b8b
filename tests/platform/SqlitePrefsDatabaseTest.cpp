/*
 * Checks a key-value save kept in one SQLite file by writing through the class under test and then
 * looking at the result through the same object, through a reopened one, and through a separate
 * SQLite connection. Two areas, reached by Plain() and Second(), share one commit and land in the
 * tables plain and second. A write is visible to the object's own readers at once, reaches the
 * file at CommitFrame, and is also landed when the object closes. Other tests prepare prefs.db by
 * hand, or kill a writing process, and then check what the next Open makes of the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/SqlitePrefsDatabase.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::SqlitePrefsDatabase;

namespace {

class SqlitePrefsDatabaseTest : public ::testing::Test {
protected:
    // The "save" folder does not exist yet, so Open has to create it. Tests that place a file
    // there first must call create_directories themselves.
    void SetUp() override { dir = scratch.Path() / "save"; }

    // What another process would see in the file right now: committed data only.
    std::optional<std::string> ReadCommitted(const char* table, const char* key) const {
        sqlite3* db = nullptr;
        std::optional<std::string> result;
        if (sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            // A table name cannot be bound as a parameter, so it is joined into the text; the key
            // is bound, which lets it hold quotes.
            const std::string sql = std::string("SELECT value FROM ") + table + " WHERE key = ?1";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    // SQLite turns a stored number into text here, so integers can be compared as
                    // strings. The bytes are copied into the result before finalize makes the
                    // pointer invalid.
                    result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                }
            }
            sqlite3_finalize(st);
        }
        // Runs after a failed open too, because SQLite can hand back a handle that still has to be
        // closed.
        sqlite3_close(db);
        return result;
    }

    test::TempDir scratch;
    fs::path dir;
    test::LogCapture log;
};

}  // namespace

TEST_F(SqlitePrefsDatabaseTest, ValuesSurviveCloseAndReopen) {
    {
        auto db = SqlitePrefsDatabase::Open(dir);
        ASSERT_TRUE(db);
        EXPECT_FALSE(db->StartupNotice());
        db->Plain().SetInt("start_count", -7);
        db->Plain().SetString("Mode", "Game");
        db->Plain().SetString("gone", "x");
        db->Plain().DeleteKey("gone");
        // The key carries a quote and SQL text, and the value a zero byte. The length 3 is needed
        // because building the string from the literal alone would stop after "a".
        db->Plain().SetString("odd key'; DROP TABLE plain;--", std::string("a\0b", 3));
        db->Second().SetInt("HabitatSelected", 2147483647);
        db->Second().SetBool("TutorialIsComplete", true);
        db->Second().SetString("PlayerName", "Lúna");
        // The same key is written first as a number and then as text, so the later write has to
        // replace the type as well as the value.
        db->Second().SetInt("typeChanges", 1);
        db->Second().SetString("typeChanges", "now text");
        db->CommitFrame();
        // No CommitFrame follows, so only the closing of db at the end of this block can bring
        // this value to the file.
        db->Plain().SetInt("uncommitted until close", 5);
    }
    auto db = SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("start_count"), -7);
    EXPECT_EQ(db->Plain().GetString("Mode"), "Game");
    EXPECT_FALSE(db->Plain().HasKey("gone"));
    EXPECT_EQ(db->Plain().GetString("odd key'; DROP TABLE plain;--"), std::string("a\0b", 3));
    EXPECT_EQ(db->Plain().GetInt("uncommitted until close"), 5);
    EXPECT_EQ(db->Second().GetInt("HabitatSelected"), 2147483647);
    EXPECT_TRUE(db->Second().GetBool("TutorialIsComplete"));
    EXPECT_EQ(db->Second().GetString("PlayerName"), "Lúna");
    EXPECT_EQ(db->Second().GetString("typeChanges"), "now text");
    // A key held as text read as a number gives the caller's default, here -1, and not 0 or a
    // parsed value.
    EXPECT_EQ(db->Second().GetInt("typeChanges", -1), -1);

    db->Plain().DeleteAll();
    db->Second().DeleteAll();
    db->Plain().Flush();
    // The old object has to go before the next Open; a plain assignment would open the new one
    // while the old still held the file.
    db.reset();
    db = SqlitePrefsDatabase::Open(dir);
    EXPECT_FALSE(db->Plain().HasKey("Mode"));
    EXPECT_FALSE(db->Second().HasKey("PlayerName"));
    EXPECT_TRUE(log.Lines().empty());
}

// The file is opened by address; no character of the folder's name may read as part of one.
TEST_F(SqlitePrefsDatabaseTest, AFolderNamedLikeAnAddressHoldsItsOwnSave) {
    // In a file URI "?" starts the parameters, "#" starts a fragment, and "%41" decodes to "A", so
    // an unescaped "d%41 e" would lead to a folder "dA e".
    for (const char* name : {"a?immutable=1", "b#c", "d%41 e", "Lúna"}) {
        SCOPED_TRACE(name);
        dir = scratch.Path() / name;
        {
            auto db = SqlitePrefsDatabase::Open(dir);
            ASSERT_TRUE(db);
            EXPECT_FALSE(db->ReadOnly());
            db->Plain().SetString("Mode", "Game");
            EXPECT_TRUE(db->CommitFrame());
        }
        EXPECT_EQ(ReadCommitted("plain", "Mode"), "Game");
    }
    // One entry per name. A path cut at "?" could leave a stray "a" beside the real folder and
    // make it five.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 4);
}

TEST_F(SqlitePrefsDatabaseTest, AFramesWritesLandTogetherAtItsCommit) {
    auto db = SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    db->Plain().SetString("a", "1");
    db->Second().SetString("b", "1");
    db->CommitFrame();
    db->Plain().SetString("a", "2");
    db->Second().SetString("b", "2");
    // Reads see the frame at once; the file does not yet.
    EXPECT_EQ(db->Plain().GetString("a"), "2");
    EXPECT_EQ(ReadCommitted("plain", "a"), "1");
    EXPECT_EQ(ReadCommitted("second", "b"), "1");
    db->CommitFrame();
    EXPECT_EQ(ReadCommitted("plain", "a"), "2");
    EXPECT_EQ(ReadCommitted("second", "b"), "2");
    db->CommitFrame();  // an empty frame commits nothing and is harmless

    // Only the state after both calls is checked, so this part does not settle whether Flush
    // commits by itself.
    db->Plain().SetString("a", "3");
    db->Plain().Flush();
    db->CommitFrame();
    EXPECT_EQ(ReadCommitted("plain", "a"), "3");
}

TEST_F(SqlitePrefsDatabaseTest, KilledProcessKeepsExactlyTheCommittedFrames) {
    constexpr int KEYS = 8;
    constexpr int TRIALS = 40;
    std::mt19937 random(12345);
    // All trials use the same folder, so the frame number goes on growing from one killed child to
    // the next.
    int lastSeen = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            auto db = SqlitePrefsDatabase::Open(dir);
            if (!db) ::_exit(2);
            // Resumes after the last stored frame, or at 1 in an empty save. The loop has no end;
            // the parent's kill stops it.
            for (int frame = db->Second().GetInt("frame") + 1;; ++frame) {
                // Eight keys in each table carry the frame number, so a frame applied in part
                // would show as differing numbers.
                for (int k = 0; k < KEYS; ++k) {
                    db->Plain().SetString("p" + std::to_string(k), std::to_string(frame));
                    db->Second().SetInt("s" + std::to_string(k), frame);
                }
                db->Second().SetInt("frame", frame);
                db->CommitFrame();
                // Tell the parent the frame is committed.
                if (::write(pipeFds[1], &frame, sizeof frame) != sizeof frame) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        // Waits 0 to 14999 microseconds, so the kill may fall during Open, between writes or
        // inside a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;
        // A child killed before its first report leaves the pipe empty; the previous trial's frame
        // is then the least the file must hold.
        int reported = lastSeen;
        // Ends at end of file, which comes because the child is dead and the parent has closed its
        // own write end.
        for (int frame; ::read(pipeFds[0], &frame, sizeof frame) == sizeof frame;) reported = frame;
        ::close(pipeFds[0]);

        auto db = SqlitePrefsDatabase::Open(dir);
        ASSERT_TRUE(db);
        const int frame = db->Second().GetInt("frame");
        // Every reported frame is there; one more may have committed before its report.
        EXPECT_GE(frame, reported);
        EXPECT_LE(frame, reported + 1);
        for (int k = 0; k < KEYS; ++k) {
            ASSERT_EQ(db->Plain().GetString("p" + std::to_string(k), "none"),
                      frame == 0 ? "none" : std::to_string(frame))
                << "trial " << trial;
            ASSERT_EQ(db->Second().GetInt("s" + std::to_string(k)), frame) << "trial " << trial;
        }
        lastSeen = frame;
    }
    // Without at least one landed frame, the checks above would have compared nothing but empty
    // saves.
    EXPECT_GT(lastSeen, 0);
}

TEST_F(SqlitePrefsDatabaseTest, DamagedFileIsKeptAsideAndANewSaveStarts) {
    fs::create_directories(dir);
    const std::string garbage = "these are not the bytes of a database, but they are someone's save\n";
    std::ofstream(dir / "prefs.db", std::ios::binary) << garbage;

    auto db = SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->StartupNotice());
    EXPECT_EQ(db->StartupNotice()->term, SqlitePrefsDatabase::SET_ASIDE_TERM);
    EXPECT_TRUE(log.HasSubstring("prefs.db is not a readable database; kept it as prefs.db.damaged-"));
    EXPECT_FALSE(db->Plain().HasKey("anything"));
    db->Plain().SetString("Mode", "Game");
    // Releases the file before the second Open below, which runs before the assignment destroys
    // this object.
    db->Close();

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.damaged-", 0) != 0) continue;
        ++kept;
        std::ifstream in(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    }
    EXPECT_EQ(kept, 1);
    db = SqlitePrefsDatabase::Open(dir);
    EXPECT_FALSE(db->StartupNotice());
    EXPECT_EQ(db->Plain().GetString("Mode"), "Game");
}

TEST_F(SqlitePrefsDatabaseTest, ForeignDatabaseIsKeptAsideToo) {
    fs::create_directories(dir);
    sqlite3* raw = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &raw);
    // A valid SQLite file with a table of the expected name but other columns, so the name alone
    // must not be enough to accept it.
    sqlite3_exec(raw, "CREATE TABLE plain(name TEXT); INSERT INTO plain VALUES('mine');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(raw);
    const auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string foreign = bytesOf(dir / "prefs.db");
    ASSERT_FALSE(foreign.empty());

    auto db = SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->StartupNotice());
    // The other program's file is set aside exactly as it was, and the game starts on a file of its own.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Companion files share the prefix, so without this test they would be counted and
        // compared as databases.
        if (name.rfind("prefs.db.damaged-", 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        ++kept;
        const std::string aside = bytesOf(entry.path());
        EXPECT_TRUE(aside == foreign) << name << " holds " << aside.size() << " bytes, the foreign file "
                                      << foreign.size() << ", or they differ";
    }
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(bytesOf(dir / "prefs.db") == foreign);
}

TEST_F(SqlitePrefsDatabaseTest, UnreadableRowsAreSkippedAndLeftInPlace) {
    { SqlitePrefsDatabase::Open(dir)->Plain().SetInt("good", 1); }
    // The temporary object above is destroyed at the end of its statement, so "good" has landed
    // before this second connection writes.
    sqlite3* raw = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &raw);
    // Three rows that cannot be loaded: 9999999999 does not fit a 32-bit int, "flag" pairs its
    // type with an unsuitable value, and "kind" has an unknown type.
    sqlite3_exec(raw,
                 "INSERT INTO plain VALUES('big', 0, 9999999999);"
                 "INSERT INTO second VALUES('flag', 1, 7);"
                 "INSERT INTO second VALUES('kind', 9, 'x');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    auto db = SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->StartupNotice());
    EXPECT_EQ(db->Plain().GetInt("good"), 1);
    EXPECT_FALSE(db->Plain().HasKey("big"));
    EXPECT_FALSE(db->Second().HasKey("flag"));
    EXPECT_TRUE(log.Has("Ignoring unreadable saved value big in plain"));
    EXPECT_TRUE(log.Has("Ignoring unreadable saved value kind in second"));
    // Closes first, so the read below shows that neither loading nor closing removed the skipped
    // row.
    db.reset();
    EXPECT_EQ(ReadCommitted("plain", "big"), "9999999999");
}
