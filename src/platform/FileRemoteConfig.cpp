/*
 * Serves configuration values in stages, so that a fetch alone never changes what callers read.
 * ReadFile turns the JSON fields into text in published_, Fetch copies them to fetched_, and
 * Activate copies those to active_. Value looks in active_ first and then in the defaults. Answers
 * to the dependency check and to a fetch are posted rather than called directly.
 */
#include "platform/FileRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/MainThreadAnswer.h"

namespace platform {

namespace {}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
    }
    return "UnavailableOther";
}

bool RemoteConfig::ToBool(const std::string& text) {
    std::string lower = text;
    // The parameter is unsigned because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any other text, including an empty one, counts as false.
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::optional<std::int64_t> RemoteConfig::ToInt(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "42" gives 42, while "42 ", "4.2" and "+42" give nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

FileRemoteConfig::FileRemoteConfig(std::optional<std::filesystem::path> published)
    : file_(std::move(published)) {}

void FileRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> answered) {
    PostAnswer(
        "Remote configuration",
        [this, answered = std::move(answered)] {
            // The status is read when the answer runs, so a change made after the request still
            // counts.
            if (answered) answered(dependencyStatus);
        },
        alive_);
}

void FileRemoteConfig::SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) {
    defaults_ = defaults;
}

bool FileRemoteConfig::ReadFile() {
    // With no file, what Publish() stored stays as it is and the read succeeds.
    if (!file_) return true;
    std::ifstream in(*file_);
    if (!in) {
        engine::Log::Error("Remote configuration: " + file_->string() + " cannot be read");
        return false;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the next check catches both cases.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Remote configuration: " + file_->string() + " is not a JSON object");
        return false;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number_integer())
            values[key] = std::to_string(value.get<std::int64_t>());
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            engine::Log::Error("Remote configuration: " + file_->string() + ": " + key +
                               ": not a boolean, a whole number or a text");
    }
    // Replaced only after a full read: a failed one keeps the former values, a good one also
    // removes keys that are gone from the file. A field of an unsupported type is skipped without
    // failing the read.
    published_ = std::move(values);
    return true;
}

void FileRemoteConfig::Fetch(std::function<void(bool)> done) {
    ++fetches_;
    // A forced failure does not touch the file, and it applies to one fetch only.
    const bool ok = !failNextFetch && ReadFile();
    failNextFetch = false;
    if (ok) {
        fetched_ = published_;
        haveFetched_ = true;
    }
    PostAnswer(
        "Remote configuration",
        [ok, done = std::move(done)] {
            if (done) done(ok);
        },
        alive_);
}

void FileRemoteConfig::Activate() {
    // Replaces the whole set, so a key missing from the latest fetch falls back to its default.
    if (haveFetched_) active_ = fetched_;
}

std::optional<std::string> FileRemoteConfig::Value(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace platform
