/*
 * Keeps two key-value tables of preferences in one SQLite file behind in-memory caches. Open
 * checks the file read-only, moves a damaged one aside and loads both tables into the caches,
 * which answer the reads from then on. A set or delete changes the cache at once and leaves the
 * key's latest change in kept_. CommitFrame writes what is kept in one transaction and then does
 * the sync a Flush asked for; Close writes what remains and releases the connection. The
 * connection is opened without SQLite's mutex, so two threads must not use it at once.
 */
#include "platform/SqlitePrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace platform {

namespace {

// Stored in the type column, so changing a number makes existing rows unreadable to Load. A code
// has meaning only together with its table: 1 is text in plain but a bool in second.
constexpr int PLAIN_INT = 0;
constexpr int PLAIN_TEXT = 1;
constexpr int SECOND_INT = 0;
constexpr int SECOND_BOOL = 1;
constexpr int SECOND_TEXT = 2;

// Index 0 is plain and 1 is second in each pair below, in Statements and in kept_; Table is cast
// to the same index, so the orders must agree.
constexpr const char* TABLE_NAMES[2] = {"plain", "second"};
// The write-ahead log and its index, beside the file.
constexpr const char* JOURNALS[2] = {"-wal", "-shm"};
// The value column has no declared type, so SQLite stores what is bound without converting it: the
// text "12" stays text and the number 12 stays an integer, which Load relies on to tell them
// apart.
constexpr const char* CREATE_SQL[2] = {
    "CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
    "CREATE TABLE IF NOT EXISTS second(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"};
constexpr const char* SELECT_SQL[2] = {"SELECT key, type, value FROM plain",
                                       "SELECT key, type, value FROM second"};
// The type is replaced along with the value, so a key may change from a number to a text without
// being deleted first.
constexpr const char* UPSERT_SQL[2] = {
    "INSERT INTO plain(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "INSERT INTO second(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"};
constexpr const char* REMOVE_SQL[2] = {"DELETE FROM plain WHERE key = ?1",
                                       "DELETE FROM second WHERE key = ?1"};
constexpr const char* REMOVE_ALL_SQL[2] = {"DELETE FROM plain", "DELETE FROM second"};

// The check waits a little for another program's lock, and is tried again a few times; a frame end
// waits only briefly (the game must not stall) and tries again at the next frame; closing waits longest.
constexpr int CHECK_BUSY_MS = 500;
constexpr int OPEN_BUSY_MS = 2000;
constexpr int FRAME_BUSY_MS = 20;
constexpr int CLOSE_BUSY_MS = 2000;
// Slept after each passing failure. With the last try, which has no pause, a step runs at most
// four times and sleeps 60 ms in all, on top of SQLite's own busy waits.
constexpr int OPEN_PAUSES_MS[] = {0, 10, 50};

// Owns one prepared statement. It cannot be copied, since two owners would finalize the same
// handle, and it must go before its connection closes. Finalizing a null handle does nothing, so
// an unprepared one may be destroyed too.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
    int Prepare(sqlite3* db, const char* sql) {
        // Overwrites the handle without finalizing an earlier one, so prepare an object once. When
        // compiling fails the handle is left null.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
    }
    sqlite3_stmt* handle = nullptr;
};

// A connection that closes itself.
struct Connection {
    // SQLite usually hands back a connection even when opening fails, and that one needs closing
    // too; closing null does nothing.
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

// UTC, so names made from it sort by time whatever the local time zone; it has no colons or spaces
// to trouble a file name.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends to the whole name instead of replacing the extension: prefs.db with "-wal" gives
// prefs.db-wal, the name under which SQLite looks for the log.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// With a connection this is the message of its latest failed call, so ask before using the
// connection again. Without one, only the general text for the code is available.
std::string ErrorText(sqlite3* db, int code) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

}  // namespace

// The selects are prepared before loading, the others only in PrepareWrites; on a read-only file
// those keep null handles, and WriteKept returns before touching them.
struct SqlitePrefsDatabase::Statements {
    Statement begin, commit;
    Statement upsert[2], remove[2], removeAll[2], select[2];
};

// Both stores keep a reference to this object, so it has to stay at one address for as long as
// they are used.
SqlitePrefsDatabase::SqlitePrefsDatabase(std::filesystem::path path)
    : path_(std::move(path)), plain_(*this), second_(*this) {}

// Destroying also saves what is still kept. After an explicit Close this finds no connection and
// does nothing.
SqlitePrefsDatabase::~SqlitePrefsDatabase() {
    Close();
}

// Null means there is no database to save to, and the reason is then put in failure if the caller
// passed one. A save that was set aside does not count as a failure: a new file takes its place.
std::unique_ptr<SqlitePrefsDatabase> SqlitePrefsDatabase::Open(const std::filesystem::path& saveDirectory,
                                                               std::optional<Notice>* failure) {
    const auto cannotOpen = [&] {
        engine::Log::Error("The save in " + saveDirectory.string() +
                           " could not be opened; this game will not be saved");
        if (failure) *failure = Notice{std::string(CANNOT_OPEN_TERM), {{"DIR", saveDirectory.string()}}};
        return nullptr;
    };
    std::error_code ec;
    std::filesystem::create_directories(saveDirectory, ec);
    if (ec) {
        engine::Log::Error("Could not create the save directory " + saveDirectory.string() + ": " +
                           ec.message());
        return cannotOpen();
    }
    std::unique_ptr<SqlitePrefsDatabase> database(new SqlitePrefsDatabase(saveDirectory / FILE_NAME));
    // A passing error (another program's lock, memory) is tried again; it never sets a save aside.
    const auto retrying = [](const auto& step) {
        for (int pause : OPEN_PAUSES_MS) {
            const Check check = step();
            if (check != Check::Transient) return check;
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
        // The last try's answer stands, even if it is still Transient; the caller then treats it
        // like other failures.
        return step();
    };
    Check check = retrying([&] { return database->CheckFile(); });
    if (check == Check::Damaged) {
        if (!database->SetAside(failure)) return nullptr;
        // The path is free now, so the open below creates a new file just as on a first start.
        check = Check::Absent;
    }
    if (check == Check::Ok || check == Check::Absent) {
        // A failed try may have loaded some rows before it stopped. The connection and both caches
        // are emptied each time, so the next try starts from nothing and cannot mix in leftovers.
        check = retrying([&] {
            const Check opened = database->OpenFile();
            if (opened != Check::Ok) {
                database->CloseHandle();
                database->plain_.cache_.DeleteAll();
                database->second_.cache_.DeleteAll();
            }
            return opened;
        });
    }
    if (check != Check::Ok) return cannotOpen();
    return database;
}

// Sorts an SQLite error into damage, a passing condition or a lasting failure; only damage found
// by the check leads to moving the file.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::Classify(sqlite3* db, int code, std::string_view what) const {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY. SQLITE_IOERR_NOMEM would shrink to a plain I/O error that way, so it is
    // compared whole below.
    const int primary = code & 0xFF;
    const std::string where =
        path_.filename().string() + " (" + std::string(what) + "): " + ErrorText(db, code);
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        engine::Log::Warning("Damage found in " + where);
        return Check::Damaged;
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
        primary == SQLITE_PROTOCOL || code == SQLITE_IOERR_NOMEM) {
        engine::Log::Warning("Could not open " + where + "; trying again");
        return Check::Transient;
    }
    engine::Log::Error("Could not open " + where);
    return Check::Failed;
}

// The check found the file readable: damage met while opening it is not a reason to replace it.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::OpenFailed(int code, std::string_view what) const {
    const Check check = Classify(db_, code, what);
    return check == Check::Damaged ? Check::Failed : check;
}

// Reads only: a file that turns out to be unreadable is set aside exactly as it was found.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::CheckFile() {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path_, ec);
    if (ec) {
        engine::Log::Error("Could not look for " + path_.string() + ": " + ec.message());
        return Check::Failed;
    }
    if (!exists) return Check::Absent;

    // Reading a file in WAL mode creates an empty -wal and -shm where there were none: only those found
    // before the first look are the save's own.
    if (!journalsFound_) {
        journalsFound_.emplace();
        for (int j = 0; j < 2; ++j)
            (*journalsFound_)[j] = std::filesystem::exists(WithSuffix(path_, JOURNALS[j]), ec);
    }
    Connection connection;
    // Without the create flag, so the check cannot leave a new empty database where the file has
    // just vanished.
    const int rc = sqlite3_open_v2(Uri().c_str(), &connection.db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    const Check check = rc == SQLITE_OK ? CheckWith(connection.db) : Classify(connection.db, rc, "check");
    if (check != Check::ReadOnlyDirectory) return check;
    // Even reading a save with a write-ahead log makes its index file beside it. In a folder that
    // cannot be written the save is read as an unchanging file instead; we hold the folder, so no
    // game writes to it meanwhile.
    immutable_ = true;
    // Runs at most once more: with immutable_ set, CheckWith no longer answers ReadOnlyDirectory.
    return CheckFile();
}

// The file as a URI, every byte but the plainest escaped so no character of the path reads as a
// parameter.
std::string SqlitePrefsDatabase::Uri() const {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes are taken unsigned: isalnum must not get a negative value, and the shift has to give 0
    // to 15. The path "a b?.db" becomes "file:a%20b%3F.db", so its question mark does not start
    // the parameters.
    for (const unsigned char c : path_.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xF];
        }
    }
    // immutable=1 makes SQLite skip locking and change detection, so it needs no index file beside
    // the save. It is read only when the file is opened with SQLITE_OPEN_URI.
    return immutable_ ? uri + "?immutable=1" : uri;
}

// Looks in three steps, each relying on the one before: whether the pages are sound, whose tables
// they hold, and whether the game's statements compile against them.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::CheckWith(sqlite3* db) const {
    int rc = SQLITE_OK;
    // Needed before the first statement: otherwise SQLite reports just SQLITE_READONLY, and the
    // cases for recovery, rollback and directory below could not be told apart.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, CHECK_BUSY_MS);
    {
        Statement quick;
        // Gives a single row "ok" for a sound file and rows describing problems otherwise, so the
        // first row decides.
        rc = quick.Prepare(db, "PRAGMA quick_check");
        if (rc == SQLITE_OK) rc = sqlite3_step(quick.handle);
        // A log to replay or a journal to roll back needs a writer: a real database, left to the open.
        if (rc == SQLITE_READONLY_RECOVERY || rc == SQLITE_READONLY_ROLLBACK) return Check::Ok;
        // In immutable mode the same code falls through to Classify and ends as Failed, which
        // stops CheckFile from looking again.
        if (rc == SQLITE_READONLY_DIRECTORY && !immutable_) return Check::ReadOnlyDirectory;
        if (rc != SQLITE_ROW) return Classify(db, rc, "check");
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(quick.handle, 0));
        // The result is never an SQL null here, so a null pointer means memory ran out. That is
        // worth another try and says nothing about the file.
        if (!result) return Classify(db, SQLITE_NOMEM, "check");
        if (std::string_view(result) != "ok") {
            engine::Log::Warning("Damage found in " + path_.filename().string() + ": " + result);
            return Check::Damaged;
        }
    }
    bool ours[2] = {false, false};
    bool others = false;
    {
        Statement tables;
        // Names beginning with "sqlite" are left out, because SQLite keeps tables of its own, such
        // as sqlite_stat1, that say nothing about who made the file.
        rc = tables.Prepare(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
        if (rc != SQLITE_OK) return Classify(db, rc, "tables");
        while ((rc = sqlite3_step(tables.handle)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.handle, 0));
            if (!name) return Classify(db, SQLITE_NOMEM, "tables");
            const std::string_view table(name);
            if (table == TABLE_NAMES[0]) {
                ours[0] = true;
            } else if (table == TABLE_NAMES[1]) {
                ours[1] = true;
            } else {
                others = true;
            }
        }
        if (rc != SQLITE_DONE) return Classify(db, rc, "tables");
    }
    // Foreign tables count against the file only when neither of ours is there. A database with no
    // tables at all passes, and PrepareWrites creates them.
    if (others && !ours[0] && !ours[1]) {
        engine::Log::Warning(path_.filename().string() + " holds another program's tables");
        return Check::Damaged;
    }
    // Every statement the game will run must fit the tables found.
    for (int t = 0; t < 2; ++t) {
        if (!ours[t]) continue;
        // Preparing only compiles, so nothing is written and a read-only connection will do. A
        // missing column fails here, and so does a key column without a unique index, which ON
        // CONFLICT(key) needs.
        for (const char* sql : {SELECT_SQL[t], UPSERT_SQL[t], REMOVE_SQL[t]}) {
            Statement statement;
            rc = statement.Prepare(db, sql);
            if (rc == SQLITE_OK) continue;
            // The general error code is what SQL that does not fit the schema gives. Locks, lack
            // of memory and the like have other codes and must not condemn the file.
            if ((rc & 0xFF) == SQLITE_ERROR) {
                engine::Log::Warning(path_.filename().string() + " has a table " + TABLE_NAMES[t] +
                                     " of another shape: " + sqlite3_errmsg(db));
                return Check::Damaged;
            }
            return Classify(db, rc, "tables");
        }
    }
    return Check::Ok;
}

// Returns true once the path is free for a new save. On false a notice is filled in, and Open
// gives up instead of creating a file.
bool SqlitePrefsDatabase::SetAside(std::optional<Notice>* failure) {
    const auto cannot = [&](const std::string& why) {
        engine::Log::Error("Could not move the unreadable " + path_.string() + " aside: " + why +
                           "; left it as it is, this game will not be saved");
        if (failure)
            *failure = Notice{std::string(CANNOT_SET_ASIDE_TERM), {{"FILE", path_.filename().string()}}};
        return false;
    };
    // Never overwrite a save we could not read: move it (and its log and index) aside under a free name.
    std::filesystem::path aside = WithSuffix(path_, ".damaged-" + Timestamp());
    // A name already taken, as by another damaged save in the same second, gets "-2", then "-3"
    // and so on.
    for (int n = 2; std::filesystem::exists(aside) && n < 1000; ++n) {
        aside = WithSuffix(path_, ".damaged-" + Timestamp() + "-" + std::to_string(n));
    }
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) return cannot(ec.message());
    // Pairs of old and new name for each rename done so far, so a later failure can undo them.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved = {{path_, aside}};
    for (int j = 0; j < 2; ++j) {
        const std::filesystem::path from = WithSuffix(path_, JOURNALS[j]);
        if (!journalsFound_ || !(*journalsFound_)[j]) {
            // Made by the check and empty: it would only confuse the new save.
            std::filesystem::remove(from, ec);
            continue;
        }
        // The log takes the new main name plus its suffix, ending in "-wal" again, so SQLite still
        // finds it when the kept file is opened.
        const std::filesystem::path to = WithSuffix(aside, JOURNALS[j]);
        std::filesystem::rename(from, to, ec);
        if (ec) {
            // A log left beside a new prefs.db would be replayed into it: put everything back.
            const std::string why = ec.message();
            // Undone newest first. The reason was copied out beforehand because these renames
            // overwrite ec.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                std::filesystem::rename(it->second, it->first, ec);
            return cannot(why);
        }
        moved.emplace_back(from, to);
    }
    engine::Log::Error(std::string(FILE_NAME) + " is not a readable database; kept it as " +
                       aside.filename().string() + " and started a new save");
    // The open goes on after this, so the message is left as a startup notice and failure stays
    // untouched.
    startupNotice_ = Notice{std::string(SET_ASIDE_TERM), {{"FILE", aside.filename().string()}}};
    return true;
}

// Loads the whole save and, if the file can be written, readies it for commits. On failure it
// leaves things half open; Open cleans up after it.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::OpenFile() {
    const int flags = immutable_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(Uri().c_str(), &db_, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Classify(db_, rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, OPEN_BUSY_MS);
    // Asked for writing, SQLite falls back to reading when the file is write-protected and still
    // reports success, so the mode actually granted has to be queried.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;

    // Everything is read before the first write, so a file that fails to load is left as it was.
    statements_ = std::make_unique<Statements>();
    Statements& s = *statements_;
    for (int t = 0; t < 2; ++t) {
        rc = s.select[t].Prepare(db_, SELECT_SQL[t]);
        // A missing table (a new file) has nothing to load; the check turned away tables of another shape.
        if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_ERROR) return OpenFailed(rc, "statements");
    }
    rc = Load();
    if (rc != SQLITE_DONE) return OpenFailed(rc, "load");
    if (readOnly_) {
        engine::Log::Error(path_.string() +
                           (immutable_ ? " is in a folder that cannot be written" : " is read-only") +
                           ": the save is loaded, but nothing will be saved");
        startupNotice_ = Notice{std::string(READ_ONLY_TERM), {{"FILE", path_.string()}}};
        // The startup notice already tells of it, so failed commits and Close do not raise
        // SaveFailingChanged as well.
        failingTold_ = true;
        return Check::Ok;
    }
    return PrepareWrites();
}

// The write-ahead log, the tables a new file lacks, and the statements of the frame commits.
SqlitePrefsDatabase::Check SqlitePrefsDatabase::PrepareWrites() {
    // The order matters: the page size can no longer change once the file is in WAL mode, and the
    // statements at the end compile only after their tables exist.
    int rc = SQLITE_OK;
    // Small pages keep a frame's log writes small: a frame touches a few rows on many pages. Takes
    // effect only on a new file.
    Exec("PRAGMA page_size=1024");
    {
        Statement journal;
        rc = journal.Prepare(db_, "PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK) rc = sqlite3_step(journal.handle);
        if (rc != SQLITE_ROW) return OpenFailed(rc, "journal");
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.handle, 0));
        if (!mode || std::string_view(mode) != "wal") {
            engine::Log::Warning("prefs.db runs without a write-ahead log: " +
                                 std::string(mode ? mode : "?"));
        }
    }
    // A killed process keeps every committed frame with NORMAL in WAL mode; a flush syncs.
    if (!Exec("PRAGMA synchronous=NORMAL")) return OpenFailed(sqlite3_extended_errcode(db_), "synchronous");
    // Only the main thread uses the connection; reads of pages go through memory instead of syscalls.
    Exec("PRAGMA mmap_size=67108864");
    // Checkpoints sync; keep them to one per 4 MB of log.
    Exec("PRAGMA wal_autocheckpoint=4096");
    // Also completes a file that holds just one of the two tables, which the check lets through.
    for (const char* create : CREATE_SQL) {
        if (!Exec(create)) return OpenFailed(sqlite3_extended_errcode(db_), "schema");
    }
    Statements& s = *statements_;
    // Prepared once and reused by each commit. BEGIN IMMEDIATE takes the write lock at the start,
    // so another program's lock shows there and not halfway through the rows.
    for (auto [statement, sql] :
         {std::pair{&s.begin, "BEGIN IMMEDIATE"}, std::pair{&s.commit, "COMMIT"},
          std::pair{&s.upsert[0], UPSERT_SQL[0]}, std::pair{&s.upsert[1], UPSERT_SQL[1]},
          std::pair{&s.remove[0], REMOVE_SQL[0]}, std::pair{&s.remove[1], REMOVE_SQL[1]},
          std::pair{&s.removeAll[0], REMOVE_ALL_SQL[0]}, std::pair{&s.removeAll[1], REMOVE_ALL_SQL[1]}}) {
        rc = statement->Prepare(db_, sql);
        if (rc != SQLITE_OK) return OpenFailed(rc, "statements");
    }
    return Check::Ok;
}

// Fills both caches and returns SQLITE_DONE, or the first error code, in which case the caches may
// be partly filled.
int SqlitePrefsDatabase::Load() {
    for (int t = 0; t < 2; ++t) {
        sqlite3_stmt* select = statements_->select[t].handle;
        // Null when the table did not exist as the selects were prepared; its cache simply stays
        // empty.
        if (!select) continue;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            // The byte count is used so that a key containing a zero byte is not cut short. A null
            // key reads as an empty one.
            const std::string key(keyText ? keyText : "",
                                  static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            const sqlite3_int64 type = sqlite3_column_int64(select, 1);
            // Read before the value itself, because SQLite leaves the type undefined once a column
            // has been converted.
            const int valueType = sqlite3_column_type(select, 2);
            const bool isInt = valueType == SQLITE_INTEGER;
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            // The column holds 64 bits. A stored 3000000000 is above 2147483647 and is ignored,
            // where a bare cast would turn it into -1294967296.
            const bool fitsInt = isInt && number >= std::numeric_limits<int>::min() &&
                                 number <= std::numeric_limits<int>::max();
            std::string text;
            if (valueType == SQLITE_TEXT) {
                const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                text.assign(raw ? raw : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            }
            bool loaded = true;
            // Table, type code and stored type must all agree. Type 1 with the number 1 is a bool
            // in second, but in plain type 1 needs text, so the same row is refused there. The
            // caches are set directly, since the stores' setters would keep each loaded value as a
            // change to write back.
            if (t == 0 && type == PLAIN_INT && fitsInt) {
                plain_.cache_.SetInt(key, static_cast<int>(number));
            } else if (t == 0 && type == PLAIN_TEXT && valueType == SQLITE_TEXT) {
                plain_.cache_.SetString(key, text);
            } else if (t == 1 && type == SECOND_INT && fitsInt) {
                second_.cache_.SetInt(key, static_cast<int>(number));
            } else if (t == 1 && type == SECOND_BOOL && isInt && (number == 0 || number == 1)) {
                second_.cache_.SetBool(key, number == 1);
            } else if (t == 1 && type == SECOND_TEXT && valueType == SQLITE_TEXT) {
                second_.cache_.SetString(key, text);
            } else {
                loaded = false;
            }
            // A bad row stays in the file untouched until the key is written again.
            if (!loaded)
                engine::Log::Error("Ignoring unreadable saved value " + key + " in " + TABLE_NAMES[t]);
        }
        sqlite3_reset(select);
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_DONE;
}

// Statements go first, since sqlite3_close refuses a connection that still has some. Also works
// after an open that got only part of the way; immutable_ is kept for the next try.
void SqlitePrefsDatabase::CloseHandle() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

bool SqlitePrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a statement once and makes it ready for reuse. The error text is copied before the reset,
// and the bindings are cleared because they point into strings owned by kept_, which may change
// afterwards.
bool SqlitePrefsDatabase::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) lastError_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// A cleared table counts even with no changes after it, as its rows still have to be deleted from
// the file.
bool SqlitePrefsDatabase::HasUnsavedChanges() const {
    for (const KeptTable& table : kept_) {
        if (table.cleared || !table.changes.empty()) return true;
    }
    return false;
}

// An empty value stands for deleting the key. Only the last change per key survives: setting it to
// 1, then 2, then deleting it leaves a single delete to write.
void SqlitePrefsDatabase::Keep(Table table, std::string_view key, std::optional<KeptValue> value) {
    if (!db_) {
        engine::Log::Error("Preference not saved, the database is closed: " + std::string(key));
        return;
    }
    auto& changes = kept_[static_cast<int>(table)].changes;
    if (auto it = changes.find(key); it != changes.end()) {
        it->second = std::move(value);
    } else {
        changes.emplace(std::string(key), std::move(value));
    }
}

void SqlitePrefsDatabase::KeepDeleteAll(Table table) {
    if (!db_) {
        engine::Log::Error("Preferences not cleared, the database is closed");
        return;
    }
    // Earlier changes are dropped because the clearing would wipe them anyway. Later ones are
    // written after it: set a, delete all, set b ends with only b in the table.
    KeptTable& kept = kept_[static_cast<int>(table)];
    kept.cleared = true;
    kept.changes.clear();
}

// Every kept write in one transaction; on any failure it is rolled back and the writes stay kept.
bool SqlitePrefsDatabase::WriteKept(int busyMilliseconds) {
    if (!db_) {
        lastError_ = "the database is closed";
        return false;
    }
    if (readOnly_) {
        lastError_ = "the file is read-only";
        return false;
    }
    // Set for each call, because the same connection waits briefly at a frame's end and much
    // longer when closing.
    sqlite3_busy_timeout(db_, busyMilliseconds);
    const Statements& s = *statements_;
    bool ok = Step(s.begin.handle);
    for (int t = 0; t < 2 && ok; ++t) {
        const KeptTable& kept = kept_[t];
        // Before the table's changes, or it would delete the rows they have just written.
        if (kept.cleared) ok = Step(s.removeAll[t].handle);
        for (auto it = kept.changes.begin(); ok && it != kept.changes.end(); ++it) {
            const std::string& key = it->first;
            // A delete uses only the first parameter, so the type and value are bound for upserts
            // alone.
            sqlite3_stmt* statement = it->second ? s.upsert[t].handle : s.remove[t].handle;
            // SQLITE_STATIC makes SQLite use the string in place without copying. That holds
            // because kept_ is not changed until Step has run the statement and cleared its
            // bindings.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const auto& change = it->second) {
                sqlite3_bind_int(statement, 2, change->type);
                // Bools arrive here as the ints 0 and 1; the type bound above is what sets them
                // apart from numbers.
                if (const int* number = std::get_if<int>(&change->value)) {
                    sqlite3_bind_int(statement, 3, *number);
                } else {
                    const std::string& text = std::get<std::string>(change->value);
                    sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                                      SQLITE_STATIC);
                }
            }
            ok = Step(statement);
        }
    }
    if (ok) ok = Step(s.commit.handle);
    if (!ok) {
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled
        // back by itself, there is nothing left to undo.
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
        return false;
    }
    // Forgotten only once the commit has succeeded; until then these are the sole record of what
    // the file lacks.
    kept_ = {};
    return true;
}

void SqlitePrefsDatabase::CommitFailed() {
    // One line per failing streak, not one per frame.
    if (++failedCommits_ == 1) {
        engine::Log::Error("Could not save preferences: " + lastError_ +
                           "; keeping the changes to try again");
    }
    if (failedCommits_ >= FAILED_COMMITS_BEFORE_NOTICE && !failingTold_) {
        // Set before the event, so a handler that leads to another failed commit does not raise it
        // again.
        failingTold_ = true;
        engine::Log::Warning("Saving failed " + std::to_string(failedCommits_) +
                             " times in a row: " + lastError_);
        SaveFailingChanged.Raise(true);
    }
}

void SqlitePrefsDatabase::CommitLanded() {
    if (failedCommits_ > 0) {
        engine::Log::Info("Preferences saved again after " + std::to_string(failedCommits_) +
                          " failed attempts");
    }
    failedCommits_ = 0;
    // Answers a failure that was announced. A streak too short for the notice ends without an
    // event.
    if (failingTold_) {
        failingTold_ = false;
        SaveFailingChanged.Raise(false);
    }
}

// Returns false only when kept changes could not be written. A requested sync then stays pending,
// since it would cover a log without those changes.
bool SqlitePrefsDatabase::CommitFrame() {
    if (HasUnsavedChanges()) {
        if (!WriteKept(FRAME_BUSY_MS)) {
            CommitFailed();
            return false;
        }
        // Only a write that landed tells that saving works again.
        CommitLanded();
    }
    if (syncAsked_ && db_) {
        // One try per request. A failed sync is only logged and the result stays true, because the
        // rows are already committed.
        syncAsked_ = false;
        // Syncs the log, copies it into the database file and syncs that.
        if (!Exec("PRAGMA wal_checkpoint(FULL)")) {
            engine::Log::Error(std::string("Could not sync preferences: ") + sqlite3_errmsg(db_));
        }
    }
    return true;
}

// Nothing has reached the disk when this returns. The next frame commit that gets its writes in
// does the sync, which also covers changes made after this call in the same frame.
void SqlitePrefsDatabase::Flush() {
    syncAsked_ = true;
}

// True when no change was lost, including when it is already closed. The write comes before the
// checkpoint, so the last changes are synced with the rest.
bool SqlitePrefsDatabase::Close() {
    if (!db_) return true;
    bool saved = true;
    if (HasUnsavedChanges() && !WriteKept(CLOSE_BUSY_MS)) {
        saved = false;
        engine::Log::Error("Preference changes could not be saved and are lost: " + lastError_);
        // With the connection about to go these can no longer be written, and HasUnsavedChanges
        // must not go on reporting them.
        kept_ = {};
        if (!failingTold_) {
            failingTold_ = true;
            SaveFailingChanged.Raise(true);
        }
    }
    if (!readOnly_ && !Exec("PRAGMA wal_checkpoint(FULL)")) {
        engine::Log::Error(std::string("Could not sync preferences: ") + sqlite3_errmsg(db_));
    }
    // The caches remain: reads still answer, while a later set changes the cache and is logged as
    // not saved.
    CloseHandle();
    return saved;
}

// The cache changes first, so a read right after sees the new value although the file gets it only
// at a commit.
void SqlitePlainStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    database_.Keep(SqlitePrefsDatabase::Table::Plain, key, SqlitePrefsDatabase::KeptValue{PLAIN_INT, value});
}
void SqlitePlainStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    database_.Keep(SqlitePrefsDatabase::Table::Plain, key,
                   SqlitePrefsDatabase::KeptValue{PLAIN_TEXT, std::string(value)});
}
// Kept even if the key was never saved; the delete then matches no row and still succeeds.
void SqlitePlainStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    database_.Keep(SqlitePrefsDatabase::Table::Plain, key, std::nullopt);
}
void SqlitePlainStore::DeleteAll() {
    cache_.DeleteAll();
    database_.KeepDeleteAll(SqlitePrefsDatabase::Table::Plain);
}
void SqlitePlainStore::Flush() {
    database_.Flush();
}

// Answers for the whole database, so it is true as well when only the second store has changes.
bool SqlitePlainStore::HasUnsavedChanges() const {
    return database_.HasUnsavedChanges();
}

void SqliteSecondStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    database_.Keep(SqlitePrefsDatabase::Table::Second, key,
                   SqlitePrefsDatabase::KeptValue{SECOND_INT, value});
}
// Kept as 1 or 0 under its own type code, so Load restores a bool and not the number 1.
void SqliteSecondStore::SetBool(std::string_view key, bool value) {
    cache_.SetBool(key, value);
    database_.Keep(SqlitePrefsDatabase::Table::Second, key,
                   SqlitePrefsDatabase::KeptValue{SECOND_BOOL, value ? 1 : 0});
}
void SqliteSecondStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    database_.Keep(SqlitePrefsDatabase::Table::Second, key,
                   SqlitePrefsDatabase::KeptValue{SECOND_TEXT, std::string(value)});
}
void SqliteSecondStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    database_.Keep(SqlitePrefsDatabase::Table::Second, key, std::nullopt);
}
// Clears the second table only; changes kept for the plain one stay as they are.
void SqliteSecondStore::DeleteAll() {
    cache_.DeleteAll();
    database_.KeepDeleteAll(SqlitePrefsDatabase::Table::Second);
}

}  // namespace platform
