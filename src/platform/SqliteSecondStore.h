/*
 * Forwards reads unchanged to an in-memory store, so absent keys and defaults follow that store's
 * rules, while the setters and deletes are only declared here. The database class is a friend and
 * can reach the cache directly.
 */
#pragma once

#include "platform/InMemoryStores.h"
#include "platform/PreferenceStores.h"

namespace platform {

class SqlitePrefsDatabase;

// The second store of prefs.db: reads from the copy loaded at open, writes go into the frame's transaction.
class SqliteSecondStore final : public SecondStore {
public:
    explicit SqliteSecondStore(SqlitePrefsDatabase& database) : database_(database) {}

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        return cache_.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override {
        return cache_.GetBool(key, defaultValue);
    }
    void SetBool(std::string_view key, bool value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return cache_.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    friend class SqlitePrefsDatabase;
    // A plain reference, not ownership: the database holds this store as its member `second_`, so
    // the store must not be used beyond the database's lifetime.
    SqlitePrefsDatabase& database_;
    InMemorySecondStore cache_;
};

}  // namespace platform
