#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clips the game can load by name, read from an asset list:
//   {"clips": [{"name": "mainMusic1", "length": 142.5}, ...]}
// A list that cannot be read or has a bad entry logs the file and the field and changes nothing.
class AudioClipLibrary {
public:
    static AudioClipLibrary& Shared();

    bool LoadFile(const std::filesystem::path& file);
    bool LoadJson(std::string_view json, std::string_view fileName);
    // The list shipped in assets/audio/clips.json.
    bool LoadShippedClips();

    // Replaces a clip of the same name.
    AudioClipPtr Add(std::string name, float length);
    // None, logged, for a name that is not in the list.
    AudioClipPtr Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // In list order.
    const std::vector<AudioClipPtr>& Clips() const { return clips_; }
    void Clear() { clips_.clear(); }

private:
    std::vector<AudioClipPtr> clips_;
};

}  // namespace engine
