#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace test {

// Every row of a prefs.db as another process would see it now (committed data only), keyed
// "table/key", values as text; a missing table has no rows. None when the file cannot be read.
inline std::optional<std::map<std::string, std::string>> ReadPrefsRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::optional<std::map<std::string, std::string>> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        rows.emplace();
        for (const char* table : {"plain", "second"}) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = std::string("SELECT key, value FROM ") + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
                if (sqlite3_errcode(db) == SQLITE_ERROR) continue;  // no such table: nothing in it
                rows.reset();
                break;
            }
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const std::string keyText(key ? key : "",
                                          static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                (*rows)[std::string(table) + "/" + keyText].assign(
                    value ? value : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                rows.reset();
                break;
            }
        }
    }
    sqlite3_close(db);
    return rows;
}

// A whole file's bytes; none when it does not exist.
inline std::optional<std::string> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test
