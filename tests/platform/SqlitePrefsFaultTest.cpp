// prefs.db under injected faults: another writer's lock, a full disk, I/O errors, a read-only file,
// allocation failures at open, damaged and foreign files. After each fault the file is read again from
// outside and must hold a state the game had.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqlitePrefsDatabase.h"
#include "support/FaultyVfs.h"
#include "support/LogCapture.h"
#include "support/PrefsFile.h"
#include "support/ProcessRun.h"
#include "support/WithoutFileAccessOverride.h"

namespace fs = std::filesystem;
using platform::SqlitePrefsDatabase;
using Rows = std::map<std::string, std::string>;

namespace {

class SqlitePrefsFaultTest : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / "prefs.db"; }
    // A file that cannot be read becomes a row whose key has no "table/" prefix. It therefore
    // equals none of the expected states, and cannot pass for an empty save.
    Rows FileRows() const { return test::ReadPrefsRows(File()).value_or(Rows{{"unreadable", ""}}); }
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.damaged-", 0) == 0) names.push_back(name);
        }
        // A name sorts before the same name with "-wal" added, so with one file set aside, element
        // 0 is the database and element 1 its log.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir dir;
    test::LogCapture log;
};

// Another connection holding the write lock, as a second program or a backup tool would.
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Tests
        // can still read the file meanwhile, which is how they check it while commits are blocked.
        held = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { Release(); }
    // Can be called twice: the first call clears db_, so the destructor's call skips the rollback,
    // and closing a null handle does nothing.
    void Release() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    bool held = false;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(SqlitePrefsFaultTest, AFrameBlockedByAnotherWritersLockLandsWholeOnceTheLockIsGone) {
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    db->Plain().SetString("a", "1");
    db->Plain().SetString("c", "1");
    db->Second().SetInt("b", 1);
    ASSERT_TRUE(db->CommitFrame());
    const Rows first = FileRows();

    WriteLock lock(File());
    ASSERT_TRUE(lock.held);
    // The blocked frame mixes an overwrite, a change in the other table and a deletion, so each
    // kind of pending change has to outlive the failed commit.
    db->Plain().SetString("a", "2");
    db->Second().SetInt("b", 2);
    db->Plain().DeleteKey("c");
    EXPECT_FALSE(db->CommitFrame());
    EXPECT_EQ(FileRows(), first);
    EXPECT_TRUE(db->HasUnsavedChanges());

    // Overwrites a value that is still waiting. The pending changes must merge by key, so that "3"
    // lands and "2" is dropped.
    db->Plain().SetString("a", "3");
    EXPECT_FALSE(db->CommitFrame());
    EXPECT_EQ(FileRows(), first);
    EXPECT_EQ(db->Plain().GetString("a"), "3");  // the game goes on with its own state

    lock.Release();
    EXPECT_TRUE(db->CommitFrame());  // nothing new this frame: the kept frames land now
    EXPECT_FALSE(db->HasUnsavedChanges());
    // The deletion of "c" was made two failed commits ago and still has to be applied, while "b"
    // comes from the first blocked frame.
    EXPECT_EQ(FileRows(), (Rows{{"plain/a", "3"}, {"second/b", "2"}}));
    db.reset();
    auto reopened = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Plain().GetString("a"), "3");
    EXPECT_FALSE(reopened->Plain().HasKey("c"));
}

TEST_F(SqlitePrefsFaultTest, AFullResetThatCannotLandKeepsTheOldSaveWhole) {
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    db->Plain().SetString("old", "x");
    db->Second().SetBool("flag", true);
    ASSERT_TRUE(db->CommitFrame());
    const Rows before = FileRows();

    WriteLock lock(File());
    // The two wipes and the new key form one frame, and their order counts: a wipe applied after
    // the write would take "fresh" away too.
    db->Plain().DeleteAll();
    db->Second().DeleteAll();
    db->Plain().SetString("fresh", "y");
    EXPECT_FALSE(db->CommitFrame());
    // Both old rows are still there. A wipe committed apart from the new key would leave a state
    // the game did not have at any frame end.
    EXPECT_EQ(FileRows(), before);
    lock.Release();
    EXPECT_TRUE(db->CommitFrame());
    EXPECT_EQ(FileRows(), (Rows{{"plain/fresh", "y"}}));
}

TEST_F(SqlitePrefsFaultTest, AnIoErrorInTheCommitKeepsTheFrameForTheNextFrameEnd) {
    // Declared before db so that it outlives it: locals are destroyed in reverse order, and db
    // still uses the file while closing.
    test::FaultyVfs vfs;
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    for (int k = 0; k < 20; ++k) db->Plain().SetString("k" + std::to_string(k), "1");
    ASSERT_TRUE(db->CommitFrame());
    const Rows first = FileRows();

    vfs.failWrites = true;
    // The first failed frame changes the even keys and the second one the odd keys, so the final
    // state needs both frames.
    for (int k = 0; k < 20; k += 2) db->Plain().SetString("k" + std::to_string(k), "2");
    EXPECT_FALSE(db->CommitFrame());
    // Shows that the injected fault was really met, and that the commit did not fail for some
    // other reason.
    EXPECT_GT(vfs.failedWrites, 0);
    for (int k = 1; k < 20; k += 2) db->Plain().SetString("k" + std::to_string(k), "3");
    EXPECT_FALSE(db->CommitFrame());
    // Turned off before the file is read back, so the check itself runs without the injected
    // fault.
    vfs.failWrites = false;
    EXPECT_EQ(FileRows(), first);

    EXPECT_TRUE(db->CommitFrame());
    Rows expected;
    // k4 must hold "2" from the first failed frame and k7 "3" from the second; a "1" anywhere
    // would mean a lost frame.
    for (int k = 0; k < 20; ++k) expected["plain/k" + std::to_string(k)] = k % 2 == 0 ? "2" : "3";
    EXPECT_EQ(FileRows(), expected);
    db.reset();
    EXPECT_EQ(FileRows(), expected);
}

// Frame N's writes (a growing blob every frame, so a size limit is met at a commit), applied to the
// save and to `model`, what the whole save holds after the frame as the game has it.
void WriteFrame(SqlitePrefsDatabase* db, Rows& model, int frame) {
    const std::string value = std::to_string(frame);
    // The letter changes with the frame, starting at "b" for frame 1, so a blob stored under the
    // wrong frame's key shows up in the comparison.
    const std::string blob(3000, static_cast<char>('a' + frame % 26));
    model["second/frame"] = value;
    model["plain/k" + std::to_string(frame % 5)] = value;
    model["plain/blob" + value] = blob;
    // Each third frame drops the blob of the frame before it: frame 6 removes blob5. After 30
    // frames ten blobs are gone and twenty remain.
    if (frame % 3 == 0) model.erase("plain/blob" + std::to_string(frame - 1));
    // With a null db only the model moves on. The parent uses this to rebuild the expected state,
    // since it cannot see the child's memory.
    if (!db) return;
    db->Second().SetInt("frame", frame);
    db->Plain().SetString("k" + std::to_string(frame % 5), value);
    db->Plain().SetString("blob" + value, blob);
    if (frame % 3 == 0) db->Plain().DeleteKey("blob" + std::to_string(frame - 1));
}

TEST_F(SqlitePrefsFaultTest, AFullDiskNeverLeavesAStateTheGameDidNotHave) {
    // The child reports a mismatch as exit code 10 plus the frame, at most 40 here. A much larger
    // count would no longer fit the eight bits of an exit status.
    constexpr int FRAMES = 30;
    constexpr int LIMIT_FROM = 8;
    constexpr int LIMIT_UNTIL = 20;
    // The size limit is per process: the game runs in a child and reports each frame's commit.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing the process
        auto db = SqlitePrefsDatabase::Open(dir.Path());
        if (!db) ::_exit(2);
        Rows model;
        Rows committed;
        for (int frame = 1; frame <= FRAMES; ++frame) {
            if (frame == LIMIT_FROM || frame == LIMIT_UNTIL) {
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                std::error_code ec;
                // The limit applies to each file by itself, so it is measured from the larger of
                // the database and its log.
                const auto size =
                    std::max(fs::file_size(File(), ec), fs::file_size(File().string() + "-wal", ec));
                // The 512 bytes of room are less than one 3000-byte blob, so the log cannot take a
                // whole frame. Only the soft limit is changed; the hard limit stays, which allows
                // an ordinary process to raise it again at LIMIT_UNTIL.
                limit.rlim_cur = frame == LIMIT_FROM ? size + 512 : limit.rlim_max;
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
            }
            WriteFrame(db.get(), model, frame);
            const bool landed = db->CommitFrame();
            // While commits fail, model moves on and committed stays behind. The first commit to
            // succeed must bring the file to the whole model, including the frames that failed
            // before it.
            if (landed) committed = model;
            // Read from outside after every frame: the last landed frame, whole.
            if (FileRows() != committed) ::_exit(10 + frame);
            const int sent[2] = {frame, landed ? 1 : 0};
            if (::write(report[1], sent, sizeof sent) != sizeof sent) ::_exit(4);
        }
        ::_exit(0);  // as if killed: no close
    }
    ::close(report[1]);
    // Reading starts while the child is still running, so its reports cannot fill the pipe and
    // block it. The loop ends when the child's write end closes.
    std::map<int, bool> landed;
    for (int got[2]; ::read(report[0], got, sizeof got) == sizeof got;) landed[got[0]] = got[1] == 1;
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "exit 10 + N: the file did not hold frame N's state";
    ASSERT_EQ(landed.size(), static_cast<std::size_t>(FRAMES));
    for (int frame = 1; frame < LIMIT_FROM; ++frame) EXPECT_TRUE(landed[frame]) << frame;
    // Only the first and last frames under the limit are required to fail; whether the ones
    // between them landed is left open. Frame 20 must succeed again and carry the kept changes
    // with it.
    EXPECT_FALSE(landed[LIMIT_FROM]);
    EXPECT_FALSE(landed[LIMIT_UNTIL - 1]);
    EXPECT_TRUE(landed[LIMIT_UNTIL]);

    // The expected end state has no gap for the failed frames: it is what thirty frames give
    // without any fault.
    Rows model;
    for (int frame = 1; frame <= FRAMES; ++frame) WriteFrame(nullptr, model, frame);
    EXPECT_EQ(FileRows(), model);
    // The child left without closing its database, so this Open also has to cope with what a
    // killed process leaves behind.
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->StartupNotice());
    EXPECT_EQ(db->Second().GetInt("frame"), FRAMES);
}

TEST_F(SqlitePrefsFaultTest, AFlushInMidFrameLandsWithTheRestOfTheFrame) {
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    db->Plain().SetString("a", "0");
    ASSERT_TRUE(db->CommitFrame());
    db->Plain().SetString("a", "1");
    db->Plain().Flush();
    db->Second().SetString("b", "1");
    // Flush came after "a" was set, yet the file still shows the old value. Landing it at once
    // would have split the frame, because "b" was not written yet.
    EXPECT_EQ(FileRows(), (Rows{{"plain/a", "0"}}));
    ASSERT_TRUE(db->CommitFrame());
    EXPECT_EQ(FileRows(), (Rows{{"plain/a", "1"}, {"second/b", "1"}}));
    // The flush synced the frame into the database file itself, not only into its log.
    const fs::path copy = dir.Path() / "copy";
    // Only prefs.db is copied, without its "-wal" file, so rows that were still in the log alone
    // would be absent from the copy.
    fs::create_directories(copy);
    fs::copy_file(File(), copy / "prefs.db");
    EXPECT_EQ(test::ReadPrefsRows(copy / "prefs.db"), (Rows{{"plain/a", "1"}, {"second/b", "1"}}));
}

TEST_F(SqlitePrefsFaultTest, ASaveThatKeepsFailingIsToldOnceAndAgainWhenItWorks) {
    auto db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    std::vector<bool> told;
    // Collects the notices in order: true when saving starts to fail for good, false when it works
    // again.
    auto connection = db->SaveFailingChanged.Subscribe([&](bool failing) { told.push_back(failing); });
    WriteLock lock(File());
    // Stops one failure short of the threshold. With a threshold of 3, for example, two failed
    // commits pass here in silence and the next loop's first one brings the notice.
    for (int frame = 0; frame < SqlitePrefsDatabase::FAILED_COMMITS_BEFORE_NOTICE - 1; ++frame) {
        db->Second().SetInt("frame", frame);
        EXPECT_FALSE(db->CommitFrame());
    }
    EXPECT_TRUE(told.empty()) << "a short hold-up is not told";
    // The first of these five failures reaches the threshold; the other four must add neither a
    // notice nor an error line.
    for (int frame = 0; frame < 5; ++frame) {
        db->Second().SetInt("frame", 100 + frame);
        EXPECT_FALSE(db->CommitFrame());
    }
    EXPECT_EQ(told, std::vector<bool>{true});
    int errors = 0;
    // Counts error lines only, so messages of other levels do not disturb the check.
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1) << "one failing streak logs once";
    lock.Release();
    EXPECT_TRUE(db->CommitFrame());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.HasSubstring("Preferences saved again after"));
}

// A read-only file, and a file in a folder that cannot be written (where even reading a save with a
// write-ahead log needs to make its index file): loaded, told once at start, never "saving again".
TEST_F(SqlitePrefsFaultTest, AReadOnlySaveIsLoadedKeptAndToldAtStart) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        {
            auto db = SqlitePrefsDatabase::Open(dir.Path());
            ASSERT_TRUE(db);
            db->Plain().SetString("Mode", "Game");
        }
        // Taken after the block above has closed the database, so the bytes include the saved Mode
        // and nothing is left to be written.
        const auto bytes = test::FileBytes(File());
        // A folder needs the execute bit for files inside it to be reached at all. Without it the
        // test would meet a save that cannot be found, not one that can be read but not written.
        fs::permissions(folder ? dir.Path() : File(), folder ? readOnly | fs::perms::owner_exec : readOnly);
        // Permission bits do not bind a process that may override them, as root can, so the steps
        // that depend on them run in here. A failed ASSERT leaves only the lambda, and the
        // permissions are still restored below.
        test::WithoutFileAccessOverride([&] {
            auto db = SqlitePrefsDatabase::Open(dir.Path());
            ASSERT_TRUE(db);
            EXPECT_TRUE(db->ReadOnly());
            ASSERT_TRUE(db->StartupNotice());
            EXPECT_EQ(db->StartupNotice()->term, SqlitePrefsDatabase::READ_ONLY_TERM);
            EXPECT_EQ(db->Plain().GetString("Mode"), "Game");
            std::vector<bool> told;
            auto connection =
                db->SaveFailingChanged.Subscribe([&](bool failing) { told.push_back(failing); });
            EXPECT_TRUE(db->CommitFrame()) << "a frame with nothing to save";
            // Twice the threshold, so a notice based on the number of failures would have come by
            // now.
            for (int frame = 0; frame < 2 * SqlitePrefsDatabase::FAILED_COMMITS_BEFORE_NOTICE; ++frame) {
                db->Plain().SetString("Mode", "Other");
                EXPECT_FALSE(db->CommitFrame());
            }
            db->Close();
            EXPECT_TRUE(told.empty()) << "the start already told it, and nothing was saved since";
        });
        // Restored before the next round, because remove_all cannot delete entries from a folder
        // without write permission.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        EXPECT_EQ(test::FileBytes(File()), bytes);
        EXPECT_TRUE(SetAsideFiles().empty());
    }
}

// Damaged and foreign files are checked without a single write and kept aside byte for byte, with
// the log beside them.
TEST_F(SqlitePrefsFaultTest, AnUnreadableSaveIsKeptAsideUntouchedWithItsLog) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
        // Tells whether the case leaves a "-wal" file beside the database. The loop checks this
        // before Open, so a case that was set up wrongly fails on its own account.
        bool withLog;
    };
    // Builds a file through plain SQLite, without the class under test. With keepLog it also
    // leaves the log in place, as a crash would.
    const auto raw = [](const fs::path& file, const char* sql, bool keepLog) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (keepLog) {
            // A crash with the log not yet copied back: copy the files while the connection is open.
            fs::create_directories(file.parent_path() / "crash");
            for (const char* suffix : {"", "-wal"}) {
                fs::copy_file(file.string() + suffix,
                              (file.parent_path() / "crash" / "prefs.db").string() + suffix);
            }
        }
        // Closing the last connection normally copies the log into the database and deletes it.
        // That is why the copies are made before this line and moved back after it.
        sqlite3_close(db);
        if (keepLog) {
            for (const char* suffix : {"", "-wal"}) {
                fs::rename((file.parent_path() / "crash" / "prefs.db").string() + suffix,
                           file.string() + suffix);
            }
            // Works as a plain remove because both files have been moved out and the folder is
            // empty.
            fs::remove(file.parent_path() / "crash");
        }
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "these bytes are someone's save\n"; },
         false},
        {"not a database, with a log",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << "these bytes are someone's save\n";
             std::ofstream(f.string() + "-wal", std::ios::binary) << std::string(5000, '\x37');
         },
         true},
        {"a write-ahead header cut short",
         [](const fs::path& f) {
             // The length is given because the literal contains zero bytes and would otherwise end
             // after "SQLite format 3". At 27 bytes the file is shorter than the 100-byte header
             // of an SQLite database.
             std::ofstream(f, std::ios::binary)
                 << std::string("SQLite format 3\0\4\0\1\2\0\1\0\x40\x20\x20", 27);
         },
         false},
        {"tables of another shape",
         [&](const fs::path& f) {
             raw(f, "CREATE TABLE plain(name TEXT); INSERT INTO plain VALUES('mine');", false);
         },
         false},
        {"another program's tables only",
         [&](const fs::path& f) { raw(f, "CREATE TABLE notes(x); INSERT INTO notes VALUES(1);", false); },
         false},
        {"another program's tables, in its log",
         [&](const fs::path& f) {
             // In write-ahead mode the new table is still in the log when the files are copied, so
             // the database file alone would not show what the save contains.
             raw(f, "PRAGMA journal_mode=WAL; CREATE TABLE notes(x); INSERT INTO notes VALUES(1);", true);
         },
         true},
        {"damaged pages",
         [&](const fs::path& f) {
             // The tables have the expected columns, so only the page damage can make this file
             // unreadable. 200 rows of 100 characters need over 20000 bytes, which spreads them
             // over many 1024-byte pages.
             raw(f,
                 "PRAGMA page_size=1024; CREATE TABLE plain(key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                 "value);"
                 "CREATE TABLE second(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                 "INSERT INTO plain SELECT 'key' || i, 1, printf('%.100c', 'v') FROM n;",
                 false);
             // The header of a table page: no longer a page type.
             std::fstream file(f, std::ios::binary | std::ios::in | std::ios::out);
             // Pages count from 1, so page 3 starts at byte 2048. The stream is opened for both
             // reading and writing, which keeps the rest of the file from being cut off.
             file.seekp(2 * 1024);
             file << std::string(12, '\xEE');
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        c.make(File());
        const auto bytes = test::FileBytes(File());
        // Empty when there is no log, and the comparison after Open then demands that the
        // set-aside file has none either.
        const auto logBytes = test::FileBytes(File().string() + "-wal");
        ASSERT_TRUE(bytes);
        ASSERT_EQ(logBytes.has_value(), c.withLog);

        auto db = SqlitePrefsDatabase::Open(dir.Path());
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->StartupNotice());
        EXPECT_EQ(db->StartupNotice()->term, SqlitePrefsDatabase::SET_ASIDE_TERM);
        // The damaged case does contain "key1", so finding it here would mean that part of an
        // unreadable save had been loaded.
        EXPECT_FALSE(db->Plain().HasKey("key1"));
        db->Plain().SetString("Mode", "Game");
        db.reset();

        const auto aside = SetAsideFiles();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(test::FileBytes(dir.Path() / aside[0]), bytes);
        // Only the save's own log goes with it: none is made up for a file that had none.
        EXPECT_EQ(test::FileBytes(dir.Path() / (aside[0] + "-wal")), logBytes);
        EXPECT_EQ(FileRows(), (Rows{{"plain/Mode", "Game"}}));
    }
}

// Fails one allocation of SQLite's (or every one from the Nth on) while a healthy save opens.
class FailingAllocations {
public:
    FailingAllocations() {
        // SQLite accepts a new allocator only while it is shut down, so both constructor and
        // destructor shut it down, configure it and start it again. Connections must be closed
        // before either one runs.
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &real_);
        // A copy of the real table with only xMalloc and xRealloc replaced; freeing and size
        // queries go straight to the real allocator. The hooks are plain function pointers without
        // captures, which is why the state they use is static.
        sqlite3_mem_methods failing = real_;
        failing.xMalloc = [](int n) {
            ++calls_;
            return Fail() ? nullptr : real_.xMalloc(n);
        };
        failing.xRealloc = [](void* p, int n) {
            ++calls_;
            return Fail() ? nullptr : real_.xRealloc(p, n);
        };
        installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &failing) == SQLITE_OK;
        sqlite3_initialize();
    }
    ~FailingAllocations() {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_MALLOC, &real_);
        sqlite3_initialize();
    }
    // Allocation `n` from now fails; with `persistent`, every later one too. 0 stops failing.
    static void FailFrom(long n, bool persistent) {
        countdown_ = n;
        persistent_ = persistent;
        failed_ = false;
    }
    static bool Failed() { return failed_; }
    // Counts across all instances and is not reset, so a caller takes the difference of two
    // readings.
    static long Calls() { return calls_; }
    bool installed = false;

private:
    // Decides for one allocation. After FailFrom(3, false) two calls pass while the countdown goes
    // from 3 to 1, the third fails and sets it to 0, and later ones pass. With persistent the
    // countdown stays at 1, so the third and all later calls fail until FailFrom is called again.
    static bool Fail() {
        if (countdown_ <= 0) return false;
        if (countdown_ > 1) {
            --countdown_;
            return false;
        }
        failed_ = true;
        if (!persistent_) countdown_ = 0;
        return true;
    }
    static inline sqlite3_mem_methods real_{};
    static inline std::atomic<long> countdown_{0};
    static inline std::atomic<bool> persistent_{false};
    static inline std::atomic<bool> failed_{false};
    static inline std::atomic<long> calls_{0};
};

TEST_F(SqlitePrefsFaultTest, RunningOutOfMemoryAtOpenNeverStartsANewGameOverAHealthySave) {
    {
        auto db = SqlitePrefsDatabase::Open(dir.Path());
        ASSERT_TRUE(db);
        for (int k = 0; k < 50; ++k) db->Plain().SetString("k" + std::to_string(k), std::to_string(k));
    }
    const Rows saved = FileRows();
    ASSERT_EQ(saved.size(), 50u);
    long allocations = 0;
    {
        FailingAllocations counting;
        ASSERT_TRUE(counting.installed);
        const long before = FailingAllocations::Calls();
        // The opened database is a temporary that closes within this statement, so the count
        // covers opening and closing.
        ASSERT_TRUE(SqlitePrefsDatabase::Open(dir.Path()));
        allocations = FailingAllocations::Calls() - before;
    }
    for (const bool persistent : {false, true}) {
        // Failure points spread over the whole open (each step of it allocates); a lasting failure
        // waits through the retries, so it gets fewer.
        const long stride = std::max(1L, allocations / (persistent ? 40 : 150));
        int opened = 0;
        int refused = 0;
        // Running one stride past the count gives a last point beyond the counted allocations:
        // with 3000 and a step of 20 it is 3001, where the open should meet no failure.
        for (long n = 1; n <= allocations + stride; n += stride) {
            SCOPED_TRACE((persistent ? "every allocation from " : "allocation ") + std::to_string(n));
            std::optional<SqlitePrefsDatabase::Notice> failure;
            {
                // Declared before db, so db is closed before the real allocator is put back. The
                // name hides the outer count inside this block only.
                FailingAllocations allocations;
                ASSERT_TRUE(allocations.installed);
                FailingAllocations::FailFrom(n, persistent);
                auto db = SqlitePrefsDatabase::Open(dir.Path(), &failure);
                // Failures stop as soon as Open returns, so the checks and the close below have
                // working memory.
                FailingAllocations::FailFrom(0, false);
                if (db) {
                    // An open that succeeds must have loaded the whole save and raised no notice;
                    // a partly loaded one would show up in the keys read here.
                    EXPECT_FALSE(db->StartupNotice());
                    EXPECT_EQ(db->Plain().GetString("k7"), "7");
                    EXPECT_EQ(db->Plain().GetString("k49"), "49");
                    ++opened;
                } else {
                    // A refused open has to say why, and the file checks after this block confirm
                    // that the refusal left the save as it was.
                    EXPECT_TRUE(failure);
                    ++refused;
                }
            }
            // Done after the block, when the real allocator is back, because FileRows needs
            // SQLite's memory too.
            ASSERT_TRUE(SetAsideFiles().empty());
            ASSERT_EQ(FileRows(), saved);
        }
        // One failed allocation is retried away; failing ones stop the open, and only the open.
        if (!persistent) EXPECT_EQ(refused, 0);
        EXPECT_GT(opened, 0);
    }
}

TEST_F(SqlitePrefsFaultTest, ASaveLockedByAnotherProgramAtStartIsNotReplaced) {
    {
        auto db = SqlitePrefsDatabase::Open(dir.Path());
        ASSERT_TRUE(db);
        db->Plain().SetString("Mode", "Game");
    }
    const auto bytes = test::FileBytes(File());
    // A program holding the whole file: every read meets "database is locked".
    sqlite3* other = nullptr;
    sqlite3_open(File().c_str(), &other);
    // The update changes no value, but it makes the other connection really write inside its
    // exclusive transaction.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE plain SET value = value;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    std::optional<SqlitePrefsDatabase::Notice> failure;
    auto db = SqlitePrefsDatabase::Open(dir.Path(), &failure);
    // The lock is given up before any check, so a failing ASSERT cannot leave the connection open,
    // and the bytes are compared with the update undone.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(db);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->term, SqlitePrefsDatabase::CANNOT_OPEN_TERM);
    EXPECT_TRUE(SetAsideFiles().empty());
    EXPECT_EQ(test::FileBytes(File()), bytes);
    // The same file opens normally once the lock is gone, so the refusal left nothing behind that
    // blocks a later start.
    db = SqlitePrefsDatabase::Open(dir.Path());
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetString("Mode"), "Game");
}

TEST_F(SqlitePrefsFaultTest, AnUnreadableSaveThatCannotBeMovedAsideIsReportedAndLeftAlone) {
    const std::string garbage = "these bytes are someone's save\n";
    std::ofstream(File(), std::ios::binary) << garbage;
    // The file can be read and found unreadable as a save, but renaming it needs write permission
    // on the folder, so setting it aside must fail.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::unique_ptr<SqlitePrefsDatabase> db;
    std::optional<SqlitePrefsDatabase::Notice> failure;
    test::WithoutFileAccessOverride([&] { db = SqlitePrefsDatabase::Open(dir.Path(), &failure); });
    // Restored before the first ASSERT, so that an early return cannot leave a folder whose
    // contents cannot be deleted.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_FALSE(db);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->term, SqlitePrefsDatabase::CANNOT_SET_ASIDE_TERM);
    EXPECT_TRUE(log.HasSubstring("Could not move the unreadable"));
    // With no place to move the old file to, Open must give up rather than start a new save over
    // it.
    EXPECT_EQ(test::FileBytes(File()), garbage);
    EXPECT_TRUE(SetAsideFiles().empty());
}
