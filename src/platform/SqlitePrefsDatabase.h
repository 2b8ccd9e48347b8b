#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Event.h"
#include "engine/i18n/NamedParameter.h"
#include "platform/SqlitePlainStore.h"
#include "platform/SqliteSecondStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// prefs.db in the save directory, holding both preference stores (tables `plain` and `second`, see
// docs/SAVE_FORMAT.md). Reads come from the copy loaded at open. A frame's writes are kept until
// CommitFrame() lands them in one transaction; a commit that fails (a lock held by another program, a
// full disk, an I/O error) is rolled back and the kept writes are tried again, whole, at the next frame
// end, so the file only ever holds states the game had.
class SqlitePrefsDatabase {
public:
    static constexpr std::string_view FILE_NAME = "prefs.db";
    // Consecutive failed frame commits before the player is told (SaveFailingChanged).
    static constexpr int FAILED_COMMITS_BEFORE_NOTICE = 5;

    // What the player is told about the save: a term of the term tables and its parameters ("{FILE}").
    struct Notice {
        std::string term;
        engine::i18n::NamedParameters parameters;
    };
    // The old save could not be read; kept as {FILE}, a new game started.
    static constexpr std::string_view SET_ASIDE_TERM = "SaveNotice_SetAside";
    // prefs.db is read-only: loaded, but nothing will be saved.
    static constexpr std::string_view READ_ONLY_TERM = "SaveNotice_ReadOnly";
    // The save in {DIR} could not be opened (no database at all); nothing will be saved.
    static constexpr std::string_view CANNOT_OPEN_TERM = "SaveNotice_CannotOpen";
    // The old save could not be read and could not be moved aside; left as it is, nothing will be saved.
    static constexpr std::string_view CANNOT_SET_ASIDE_TERM = "SaveNotice_CannotSetAside";
    // Saving keeps failing; it keeps being tried.
    static constexpr std::string_view FAILING_TERM = "SaveNotice_Failing";
    // Saving works again.
    static constexpr std::string_view SAVING_AGAIN_TERM = "SaveNotice_SavingAgain";

    // Opens or creates prefs.db. The file is first checked without writing to it: one that is damaged or
    // holds another program's tables is renamed aside (with its -wal and -shm) and a new save is started
    // (see StartupNotice()). Busy, locked or out-of-memory errors are retried and never replace a save.
    // Null, with the error logged and `failure` filled, when no database can be opened.
    static std::unique_ptr<SqlitePrefsDatabase> Open(const std::filesystem::path& saveDirectory,
                                                     std::optional<Notice>* failure = nullptr);
    ~SqlitePrefsDatabase();
    SqlitePrefsDatabase(const SqlitePrefsDatabase&) = delete;
    SqlitePrefsDatabase& operator=(const SqlitePrefsDatabase&) = delete;

    PlainStore& Plain() { return plain_; }
    SecondStore& Second() { return second_; }

    // The end of a frame: lands every write kept so far in one transaction, and syncs when a flush was
    // asked for. Survives a killed process. False when the writes are still kept (they are retried at
    // the next call).
    bool CommitFrame();
    // Asks for the current frame to be synced (durable against power loss) when it commits: a flush in
    // mid-frame never splits the frame.
    void Flush();
    // Commits and syncs what is kept, then closes. False when writes were lost (logged, and told through
    // SaveFailingChanged when not told yet).
    bool Close();

    // A message for the player at start: the old save was kept aside, or the file is read-only.
    const std::optional<Notice>& StartupNotice() const { return startupNotice_; }
    const std::filesystem::path& FilePath() const { return path_; }
    bool ReadOnly() const { return readOnly_; }
    bool HasUnsavedChanges() const;

    // Raised with true when saving has failed FAILED_COMMITS_BEFORE_NOTICE times in a row (once per
    // failing streak, not for a file the start already told is read-only), and with false when a commit
    // lands again after that.
    engine::Event<SqlitePrefsDatabase, bool> SaveFailingChanged;

private:
    friend class SqlitePlainStore;
    friend class SqliteSecondStore;

    enum class Table { Plain = 0, Second = 1 };
    struct Statements;
    // A key's latest write in the frames not yet committed: its type and value, or none for a delete.
    struct KeptValue {
        int type;
        std::variant<int, std::string> value;
    };
    struct KeptTable {
        bool cleared = false;
        std::map<std::string, std::optional<KeptValue>, std::less<>> changes;
    };

    // What a step of opening met: a usable file, none at all, one to set aside, a passing error worth
    // another try, an error that stops the open, or a file in a folder that cannot be written.
    enum class Check { Ok, Absent, Damaged, Transient, Failed, ReadOnlyDirectory };

    explicit SqlitePrefsDatabase(std::filesystem::path path);
    Check CheckFile();
    std::string Uri() const;
    Check CheckWith(sqlite3* db) const;  // the integrity check and the tables, on a read-only connection
    Check OpenFile();
    Check PrepareWrites();
    bool SetAside(std::optional<Notice>* failure);
    int Load();  // SQLITE_DONE, or the error
    void CloseHandle();
    Check Classify(sqlite3* db, int code, std::string_view what) const;
    Check OpenFailed(int code, std::string_view what) const;

    void Keep(Table table, std::string_view key, std::optional<KeptValue> value);
    void KeepDeleteAll(Table table);
    bool WriteKept(int busyMilliseconds);
    bool Step(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    void CommitFailed();
    void CommitLanded();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    SqlitePlainStore plain_;
    SqliteSecondStore second_;
    std::array<KeptTable, 2> kept_;
    std::optional<std::array<bool, 2>> journalsFound_;  // -wal, -shm there before the check
    bool syncAsked_ = false;
    bool readOnly_ = false;
    bool immutable_ = false;  // read as a file nothing changes (its folder cannot be written)
    int failedCommits_ = 0;
    bool failingTold_ = false;
    std::string lastError_;
    std::optional<Notice> startupNotice_;
};

}  // namespace platform
