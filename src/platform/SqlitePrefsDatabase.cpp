#include "platform/SqlitePrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr int PLAIN_INT = 0;
constexpr int PLAIN_TEXT = 1;
constexpr int SECOND_INT = 0;
constexpr int SECOND_BOOL = 1;
constexpr int SECOND_TEXT = 2;

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS second(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);";

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
    bool Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* handle = nullptr;
};

bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

}  // namespace

struct SqlitePrefsDatabase::Statements {
    Statement begin, commit;
    Statement upsert[2], remove[2], removeAll[2], select[2];
};

SqlitePrefsDatabase::SqlitePrefsDatabase(std::filesystem::path path)
    : path_(std::move(path)), plain_(*this), second_(*this) {}

SqlitePrefsDatabase::~SqlitePrefsDatabase() { Close(); }

std::unique_ptr<SqlitePrefsDatabase> SqlitePrefsDatabase::Open(const std::filesystem::path& saveDirectory) {
    std::error_code ec;
    std::filesystem::create_directories(saveDirectory, ec);
    if (ec) {
        engine::Log::Error("Could not create the save directory " + saveDirectory.string() + ": " + ec.message());
        return nullptr;
    }
    std::unique_ptr<SqlitePrefsDatabase> database(new SqlitePrefsDatabase(saveDirectory / FILE_NAME));
    OpenOutcome outcome = database->OpenFile();
    if (outcome == OpenOutcome::Damaged) {
        database->CloseHandle();
        // Never overwrite a save we could not read: move it (and its journal) aside under a free name.
        const std::filesystem::path& path = database->path_;
        std::filesystem::path aside = WithSuffix(path, ".damaged-" + Timestamp());
        for (int n = 2; std::filesystem::exists(aside) && n < 1000; ++n) {
            aside = WithSuffix(path, ".damaged-" + Timestamp() + "-" + std::to_string(n));
        }
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            engine::Log::Error("Could not move the unreadable " + path.string() + " aside: " + ec.message());
            return nullptr;
        }
        for (const char* journal : {"-wal", "-shm"}) {
            if (std::filesystem::exists(WithSuffix(path, journal))) {
                std::filesystem::rename(WithSuffix(path, journal), WithSuffix(aside, journal), ec);
            }
        }
        engine::Log::Error(std::string(FILE_NAME) + " is not a readable database; kept it as " +
                           aside.filename().string() + " and started a new save");
        database->startupNotice_ = "Your saved game could not be read. It was kept as " +
                                   aside.filename().string() + " and a new game was started.";
        database->plain_.cache_.DeleteAll();
        database->second_.cache_.DeleteAll();
        outcome = database->OpenFile();
    }
    if (outcome != OpenOutcome::Ok) {
        database->CloseHandle();
        return nullptr;
    }
    return database;
}

SqlitePrefsDatabase::OpenOutcome SqlitePrefsDatabase::OpenFile() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        engine::Log::Error("Could not open " + path_.string() + ": " + sqlite3_errstr(rc));
        return OpenOutcome::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    const auto fail = [&](std::string_view what) {
        const int code = sqlite3_extended_errcode(db_);
        if (IsDamage(code)) return OpenOutcome::Damaged;
        engine::Log::Error("Could not open " + path_.string() + " (" + std::string(what) + "): " + sqlite3_errmsg(db_));
        return OpenOutcome::Failed;
    };

    // Small pages keep a frame's log writes small: a frame touches a few rows on many pages. Takes effect
    // only on a new file.
    Exec("PRAGMA page_size=1024");
    {
        Statement journal;
        if (!journal.Prepare(db_, "PRAGMA journal_mode=WAL")) return fail("journal");
        rc = sqlite3_step(journal.handle);
        if (rc != SQLITE_ROW) return fail("journal");
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.handle, 0));
        if (!mode || std::string_view(mode) != "wal") {
            engine::Log::Warning("prefs.db runs without a write-ahead log: " + std::string(mode ? mode : "?"));
        }
    }
    // A killed process keeps every committed frame with NORMAL in WAL mode; Flush() syncs.
    if (!Exec("PRAGMA synchronous=NORMAL")) return fail("synchronous");
    // Only the main thread uses the connection; reads of pages go through memory instead of syscalls.
    Exec("PRAGMA mmap_size=67108864");
    // Checkpoints sync; keep them to one per 4 MB of log.
    Exec("PRAGMA wal_autocheckpoint=4096");
    {
        Statement check;
        if (!check.Prepare(db_, "PRAGMA quick_check")) return fail("check");
        rc = sqlite3_step(check.handle);
        if (rc != SQLITE_ROW) return fail("check");
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
        if (!result || std::string_view(result) != "ok") return OpenOutcome::Damaged;
    }
    if (sqlite3_exec(db_, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("schema");

    statements_ = std::make_unique<Statements>();
    Statements& s = *statements_;
    if (!s.select[0].Prepare(db_, "SELECT key, type, value FROM plain") ||
        !s.select[1].Prepare(db_, "SELECT key, type, value FROM second")) {
        // Tables of that name but another shape: not our save.
        return OpenOutcome::Damaged;
    }
    const bool prepared =
        s.begin.Prepare(db_, "BEGIN IMMEDIATE") && s.commit.Prepare(db_, "COMMIT") &&
        s.upsert[0].Prepare(db_, "INSERT INTO plain(key, type, value) VALUES(?1, ?2, ?3) "
                                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
        s.upsert[1].Prepare(db_, "INSERT INTO second(key, type, value) VALUES(?1, ?2, ?3) "
                                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
        s.remove[0].Prepare(db_, "DELETE FROM plain WHERE key = ?1") &&
        s.remove[1].Prepare(db_, "DELETE FROM second WHERE key = ?1") &&
        s.removeAll[0].Prepare(db_, "DELETE FROM plain") && s.removeAll[1].Prepare(db_, "DELETE FROM second");
    if (!prepared) return fail("statements");
    if (!Load()) return fail("load");
    return OpenOutcome::Ok;
}

bool SqlitePrefsDatabase::Load() {
    for (int t = 0; t < 2; ++t) {
        sqlite3_stmt* select = statements_->select[t].handle;
        const char* table = t == 0 ? "plain" : "second";
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            const sqlite3_int64 type = sqlite3_column_int64(select, 1);
            const int valueType = sqlite3_column_type(select, 2);
            const bool isInt = valueType == SQLITE_INTEGER;
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            const bool fitsInt =
                isInt && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
            std::string text;
            if (valueType == SQLITE_TEXT) {
                const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                text.assign(raw ? raw : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            }
            bool loaded = true;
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
            if (!loaded) engine::Log::Error("Ignoring unreadable saved value " + key + " in " + table);
        }
        sqlite3_reset(select);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

void SqlitePrefsDatabase::CloseHandle() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefsDatabase::Run(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    engine::Log::Error("Could not save preferences (" + std::string(what) + "): " + sqlite3_errmsg(db_));
    return false;
}

bool SqlitePrefsDatabase::BeginFrameIfNeeded() {
    if (!db_) return false;
    if (!sqlite3_get_autocommit(db_)) return true;
    return Run(statements_->begin.handle, "begin frame");
}

void SqlitePrefsDatabase::Upsert(Table table, std::string_view key, int type, Value value) {
    if (!BeginFrameIfNeeded()) {
        if (!db_) engine::Log::Error("Preference not saved, the database is closed: " + std::string(key));
        return;
    }
    sqlite3_stmt* upsert = statements_->upsert[static_cast<int>(table)].handle;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, type);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 3, *number);
    } else {
        const std::string_view text = std::get<std::string_view>(value);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Run(upsert, key);
}

void SqlitePrefsDatabase::Delete(Table table, std::string_view key) {
    if (!BeginFrameIfNeeded()) return;
    sqlite3_stmt* remove = statements_->remove[static_cast<int>(table)].handle;
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(remove, key);
}

void SqlitePrefsDatabase::DeleteAll(Table table) {
    if (!BeginFrameIfNeeded()) return;
    Run(statements_->removeAll[static_cast<int>(table)].handle, "delete all");
}

void SqlitePrefsDatabase::CommitFrame() {
    if (!db_ || sqlite3_get_autocommit(db_)) return;
    Run(statements_->commit.handle, "commit frame");
}

void SqlitePrefsDatabase::Flush() {
    if (!db_) return;
    CommitFrame();
    // Syncs the log, copies it into the database file and syncs that.
    if (!Exec("PRAGMA wal_checkpoint(FULL)")) {
        engine::Log::Error(std::string("Could not sync preferences: ") + sqlite3_errmsg(db_));
    }
}

void SqlitePrefsDatabase::Close() {
    if (!db_) return;
    Flush();
    CloseHandle();
}

void SqlitePlainStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    database_.Upsert(SqlitePrefsDatabase::Table::Plain, key, PLAIN_INT, value);
}
void SqlitePlainStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    database_.Upsert(SqlitePrefsDatabase::Table::Plain, key, PLAIN_TEXT, value);
}
void SqlitePlainStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    database_.Delete(SqlitePrefsDatabase::Table::Plain, key);
}
void SqlitePlainStore::DeleteAll() {
    cache_.DeleteAll();
    database_.DeleteAll(SqlitePrefsDatabase::Table::Plain);
}
void SqlitePlainStore::Flush() { database_.Flush(); }

void SqliteSecondStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    database_.Upsert(SqlitePrefsDatabase::Table::Second, key, SECOND_INT, value);
}
void SqliteSecondStore::SetBool(std::string_view key, bool value) {
    cache_.SetBool(key, value);
    database_.Upsert(SqlitePrefsDatabase::Table::Second, key, SECOND_BOOL, value ? 1 : 0);
}
void SqliteSecondStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    database_.Upsert(SqlitePrefsDatabase::Table::Second, key, SECOND_TEXT, value);
}
void SqliteSecondStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    database_.Delete(SqlitePrefsDatabase::Table::Second, key);
}
void SqliteSecondStore::DeleteAll() {
    cache_.DeleteAll();
    database_.DeleteAll(SqlitePrefsDatabase::Table::Second);
}

}  // namespace platform
