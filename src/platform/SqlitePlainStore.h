#pragma once

#include "platform/InMemoryStores.h"
#include "platform/PreferenceStores.h"

namespace platform {

class SqlitePrefsDatabase;

// The plain store of prefs.db: reads from the copy loaded at open, writes go into the frame's transaction.
class SqlitePlainStore final : public PlainStore {
public:
    explicit SqlitePlainStore(SqlitePrefsDatabase& database) : database_(database) {}

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        return cache_.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return cache_.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Flushes the whole database: both stores share it.
    void Flush() override;
    bool HasUnsavedChanges() const override;

private:
    friend class SqlitePrefsDatabase;
    SqlitePrefsDatabase& database_;
    InMemoryPlainStore cache_;
};

}  // namespace platform
