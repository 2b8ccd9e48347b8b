#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/SqlitePlainStore.h"
#include "platform/SqliteSecondStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// prefs.db in the save directory, holding both preference stores (tables `plain` and `second`, see
// docs/SAVE_FORMAT.md). Every write goes at once into the current frame's transaction; CommitFrame()
// lands the frame as a whole. Flush(), Close() and the destructor commit and sync.
class SqlitePrefsDatabase {
public:
    static constexpr std::string_view FILE_NAME = "prefs.db";

    // Opens or creates prefs.db. A file that is not a readable preferences database is renamed aside and a
    // new save is started (see StartupNotice()). Null, with the error logged, when no database can be
    // opened at all.
    static std::unique_ptr<SqlitePrefsDatabase> Open(const std::filesystem::path& saveDirectory);
    ~SqlitePrefsDatabase();
    SqlitePrefsDatabase(const SqlitePrefsDatabase&) = delete;
    SqlitePrefsDatabase& operator=(const SqlitePrefsDatabase&) = delete;

    PlainStore& Plain() { return plain_; }
    SecondStore& Second() { return second_; }

    // The end of a frame: commits the frame's writes, if any. Survives a killed process; not synced.
    void CommitFrame();
    // Commits and syncs everything written so far.
    void Flush();
    void Close();

    // A message for the player when the old save could not be read and was kept aside.
    const std::optional<std::string>& StartupNotice() const { return startupNotice_; }
    const std::filesystem::path& FilePath() const { return path_; }

private:
    friend class SqlitePlainStore;
    friend class SqliteSecondStore;

    enum class Table { Plain = 0, Second = 1 };
    using Value = std::variant<int, std::string_view>;
    struct Statements;

    explicit SqlitePrefsDatabase(std::filesystem::path path);
    enum class OpenOutcome { Ok, Damaged, Failed };
    OpenOutcome OpenFile();
    bool Load();
    void CloseHandle();

    void Upsert(Table table, std::string_view key, int type, Value value);
    void Delete(Table table, std::string_view key);
    void DeleteAll(Table table);
    bool BeginFrameIfNeeded();
    bool Run(sqlite3_stmt* statement, std::string_view what);
    bool Exec(const char* sql);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    SqlitePlainStore plain_;
    SqliteSecondStore second_;
    std::optional<std::string> startupNotice_;
};

}  // namespace platform
