/*
 * Turns a JSON clip list into shared, immutable clips held in a vector in list order.
 * LoadShippedClips goes through LoadFile, which reads the text and passes it to LoadJson; that
 * validates every entry before handing them to Add. Lookups are linear scans by name, and Add
 * keeps names unique.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::Shared() {
    static AudioClipLibrary library;
    return library;
}

bool AudioClipLibrary::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip list '" + file.string() + "' could not be read");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadJson(buffer.str(), file.string());
}

bool AudioClipLibrary::LoadShippedClips() {
    return LoadFile(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "audio" / "clips.json");
}

bool AudioClipLibrary::LoadJson(std::string_view json, std::string_view fileName) {
    const std::string file(fileName);
    // With exceptions off, bad syntax gives a discarded value instead of throwing, so it has to be
    // tested before the value is used.
    const auto root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        Log::Error("Audio clip list '" + file + "' is not valid JSON");
        return false;
    }
    // The order of the tests matters: operator[] on a const JSON object requires the key to exist,
    // so contains comes first.
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        Log::Error("Audio clip list '" + file + "': field 'clips' must be an array");
        return false;
    }
    // Checked whole before anything is taken, so a bad list leaves the library as it was.
    std::vector<AudioClip> parsed;
    const auto& entries = root["clips"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::string field = "clips[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Log::Error("Audio clip list '" + file + "': field '" + field + "' must be an object");
            return false;
        }
        if (!entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            Log::Error("Audio clip list '" + file + "': field '" + field + ".name' must be a non-empty text");
            return false;
        }
        // The type is tested before get<double>, which would throw on a non-number. Zero is
        // refused along with negative and non-finite lengths.
        if (!entry.contains("length") || !entry["length"].is_number() ||
            !std::isfinite(entry["length"].get<double>()) || entry["length"].get<double>() <= 0) {
            Log::Error("Audio clip list '" + file + "': field '" + field +
                       ".length' must be a positive number");
            return false;
        }
        std::string name = entry["name"].get<std::string>();
        // Only names within this list count as repeats. A name already in the library is accepted
        // and replaced by Add.
        if (std::any_of(parsed.begin(), parsed.end(), [&](const AudioClip& c) { return c.name == name; })) {
            Log::Error("Audio clip list '" + file + "': field '" + field + ".name' repeats '" + name + "'");
            return false;
        }
        parsed.push_back(AudioClip{std::move(name), entry["length"].get<float>()});
    }
    // Merges into the library: clips from earlier loads that this list does not name stay.
    for (auto& clip : parsed) Add(std::move(clip.name), clip.length);
    return true;
}

AudioClipPtr AudioClipLibrary::Add(std::string name, float length) {
    auto clip = std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [&](const AudioClipPtr& c) { return c->name == clip->name; });
    // Replacing in the same slot keeps the list order. Only the pointer is swapped, so whoever
    // holds the old clip still sees its old length.
    if (it != clips_.end())
        *it = clip;
    else
        clips_.push_back(clip);
    return clip;
}

bool AudioClipLibrary::Has(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const AudioClipPtr& c) { return c->name == name; });
}

AudioClipPtr AudioClipLibrary::Get(std::string_view name) const {
    // Unlike Has, a miss here logs an error, so use Has to test whether a name exists.
    for (const auto& clip : clips_)
        if (clip->name == name) return clip;
    Log::Error("Audio clip '" + std::string(name) + "' is not in the clip list");
    return nullptr;
}

}  // namespace engine
