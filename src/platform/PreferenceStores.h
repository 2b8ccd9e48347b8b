#pragma once

#include <string>
#include <string_view>

namespace platform {

// The plain store: integers (32-bit signed) and texts under text keys. The array layer
// (ArrayPrefs) encodes booleans and arrays on top of it.
class PlainStore {
public:
    virtual ~PlainStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable: a file-backed store syncs when the current frame commits, so
    // the frame still lands whole.
    virtual void Flush() = 0;
    // Writes still waiting to be saved (a file-backed store keeps them until the frame commits, and
    // after a commit that failed until one lands); the answer covers both stores.
    virtual bool HasUnsavedChanges() const { return false; }
};

// The second store: typed integers, booleans and texts.
class SecondStore {
public:
    virtual ~SecondStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

// The two stores the game reads and writes: the ones registered with engine::Service<PlainStore> and
// engine::Service<SecondStore> (not owned), or by default in-memory stores, so code and tests never
// meet a missing store.
class Prefs {
public:
    static PlainStore& Plain();
    static SecondStore& Second();
    // Unregisters both and starts fresh, empty in-memory stores (tests).
    static void ResetInMemory();
};

}  // namespace platform
