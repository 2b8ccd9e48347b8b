/*
 * Declares two preference stores that live only as long as their objects. Each keeps a single map
 * from key to a variant, so a key has one value of one type at a time, and setting it with another
 * type replaces it.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/PreferenceStores.h"

namespace platform {

// In-memory stores for tests and as the fallback before a save directory is open.
class InMemoryPlainStore final : public PlainStore {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // There is nothing to write out, so a flush is only counted, and the count can be checked.
    void Flush() override { ++flushCount; }

    int flushCount = 0;

private:
    // std::less<> allows lookups by string_view without a temporary string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

// Unlike the plain store, this one also keeps booleans and has no Flush.
class InMemorySecondStore final : public SecondStore {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    void SetBool(std::string_view key, bool value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    // bool is a separate alternative from int, so each is read back only by its own getter.
    std::map<std::string, std::variant<int, bool, std::string>, std::less<>> values_;
};

}  // namespace platform
