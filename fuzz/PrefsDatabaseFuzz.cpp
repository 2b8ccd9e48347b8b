// Opening arbitrary bytes as prefs.db, with or without a -wal beside it: whatever is found is never
// lost. A file set aside keeps its bytes and its log's; a file taken as the save keeps every row; a
// file that could not be opened is left exactly as it was.
//
// Input: byte 0 bit 0 says whether a -wal follows; then the length of prefs.db as 4 bytes, little
// endian (only with a -wal); then prefs.db's bytes; the rest is the -wal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "platform/SqlitePrefsDatabase.h"
#include "support/PrefsFile.h"

namespace fs = std::filesystem;

namespace {

class QuietSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The files as found, written into a fresh `dir`.
void Lay(const fs::path& dir, const std::string& db, const std::optional<std::string>& wal) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteFile(dir / "prefs.db", db);
    if (wal) WriteFile(dir / "prefs.db-wal", *wal);
}

std::optional<fs::path> SetAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            return entry.path();
        }
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietSink sink;
    engine::Log::SetSink(&sink);
    static const fs::path root =
        fs::temp_directory_path() / ("kestrune-fuzz-prefs-" + std::to_string(::getpid()));
    if (size == 0) return 0;
    const bool withWal = (data[0] & 1) != 0;
    std::size_t at = 1;
    std::size_t dbSize = size - at;
    if (withWal) {
        if (size < 5) return 0;
        const std::uint32_t stated =
            static_cast<std::uint32_t>(data[1]) | static_cast<std::uint32_t>(data[2]) << 8 |
            static_cast<std::uint32_t>(data[3]) << 16 | static_cast<std::uint32_t>(data[4]) << 24;
        at = 5;
        dbSize = std::min<std::size_t>(stated, size - at);
    }
    const std::string db(reinterpret_cast<const char*>(data + at), dbSize);
    std::optional<std::string> wal;
    if (withWal) wal.emplace(reinterpret_cast<const char*>(data + at + dbSize), size - at - dbSize);

    // The rows as any reader finds them, from an untouched copy.
    const fs::path pristine = root / "pristine";
    Lay(pristine, db, wal);
    const auto rowsBefore = test::ReadPrefsRows(pristine / "prefs.db");

    const fs::path dir = root / "save";
    Lay(dir, db, wal);
    std::optional<platform::SqlitePrefsDatabase::Notice> failure;
    auto database = platform::SqlitePrefsDatabase::Open(dir, &failure);
    const bool opened = database != nullptr;
    const bool keptAside = opened && database->StartupNotice() &&
                           database->StartupNotice()->term == platform::SqlitePrefsDatabase::SET_ASIDE_TERM;
    database.reset();

    const auto aside = SetAside(dir);
    if (aside.has_value() != keptAside) std::abort();
    if (keptAside) {
        if (test::FileBytes(*aside) != db) std::abort();
        if (test::FileBytes(aside->string() + "-wal") != wal) std::abort();
    } else if (opened) {
        // Taken as the save: nothing was written, so every row a reader saw is still there.
        if (!rowsBefore || test::ReadPrefsRows(dir / "prefs.db") != rowsBefore) std::abort();
    } else {
        if (!failure) std::abort();
        if (test::FileBytes(dir / "prefs.db") != db) std::abort();
        if (test::FileBytes(dir / "prefs.db-wal") != wal) std::abort();
    }
    fs::remove_all(root);
    return 0;
}
