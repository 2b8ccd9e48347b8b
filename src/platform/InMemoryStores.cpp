/*
 * Implements the two preference stores over maps that hold one typed value per key, and the Prefs
 * functions that choose which store the program uses. Prefs returns the store registered with
 * engine::Service, or else an in-memory one owned by the static state here. ResetInMemory drops
 * both registrations and starts again with empty stores.
 */
#include "platform/InMemoryStores.h"

#include <memory>

#include "engine/Service.h"

namespace platform {

namespace {
template <class T, class Map>
const T* Find(const Map& map, std::string_view key) {
    auto it = map.find(key);
    // Null means either that the key is missing or that its value has another type; the getters
    // answer both with the default. The pointer leads into the map, so it must be used before the
    // entry changes.
    return it == map.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

bool InMemoryPlainStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
int InMemoryPlainStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : defaultValue;
}
void InMemoryPlainStore::SetInt(std::string_view key, int value) {
    // Replaces a former value of either type: after SetString and then SetInt on one key,
    // GetString gives its default.
    values_.insert_or_assign(std::string(key), value);
}
std::string InMemoryPlainStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}
void InMemoryPlainStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
void InMemoryPlainStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void InMemoryPlainStore::DeleteAll() {
    values_.clear();
}

bool InMemorySecondStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
int InMemorySecondStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : defaultValue;
}
void InMemorySecondStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}
bool InMemorySecondStore::GetBool(std::string_view key, bool defaultValue) const {
    // An int is not converted: after SetInt(key, 1), GetBool(key) gives the default, although
    // HasKey is true.
    const bool* v = Find<bool>(values_, key);
    return v ? *v : defaultValue;
}
void InMemorySecondStore::SetBool(std::string_view key, bool value) {
    values_.insert_or_assign(std::string(key), value);
}
std::string InMemorySecondStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}
void InMemorySecondStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
void InMemorySecondStore::DeleteKey(std::string_view key) {
    // Searching first lets the string_view be used without building a string; a missing key
    // changes nothing.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void InMemorySecondStore::DeleteAll() {
    values_.clear();
}

namespace {
// The fallback stores, used as long as nothing is registered.
struct Installed {
    std::unique_ptr<InMemoryPlainStore> ownPlain = std::make_unique<InMemoryPlainStore>();
    std::unique_ptr<InMemorySecondStore> ownSecond = std::make_unique<InMemorySecondStore>();
};
Installed& State() {
    // Created on first use, so the stores exist however early Prefs is called.
    static Installed state;
    return state;
}
}  // namespace

PlainStore& Prefs::Plain() {
    return engine::Service<PlainStore>::FindOr(*State().ownPlain);
}
SecondStore& Prefs::Second() {
    return engine::Service<SecondStore>::FindOr(*State().ownSecond);
}
// References obtained earlier from Plain() or Second() to the fallback stores are invalid after
// this, since those stores are destroyed; fetch them again.
void Prefs::ResetInMemory() {
    engine::Service<PlainStore>::Reset();
    engine::Service<SecondStore>::Reset();
    auto& s = State();
    s.ownPlain = std::make_unique<InMemoryPlainStore>();
    s.ownSecond = std::make_unique<InMemorySecondStore>();
}

}  // namespace platform
