#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetFields;

// One clip of a track: active from `start` for `length` seconds of timeline time. The fields a
// track kind reads (an animator state, a sound, an alpha range) stay in `fields`.
struct TimelineClip {
    std::string name;
    double start = 0;
    double length = 0;
    nlohmann::json fields = nlohmann::json::object();

    double End() const { return start + length; }
};

// A track is bound by its name to an object of the scene and played by its kind.
struct TimelineTrack {
    std::string name;
    std::string kind;
    std::vector<TimelineClip> clips;  // in start order
};

struct TimelineTrackGroup {
    std::string name;
    std::vector<TimelineTrack> tracks;
};

// A timeline as authored:
//   {"name": "intro", "duration": 12,
//    "groups": [{"name": "Cast", "tracks": [{"name": "Characters", "kind": "animation",
//                "clips": [{"start": 0, "length": 2, "state": "Idle"}]}]}]}
// "duration" may be left out: the end of the last clip. Clips of a track must not overlap.
struct TimelineAsset {
    std::string name;
    double duration = 0;
    std::vector<TimelineTrackGroup> groups;

    const TimelineTrack* FindTrack(std::string_view trackName) const;

    // Checks every field and every clip against its track kind (TrackKinds); the first fault is
    // logged as "FILE: FIELD: PROBLEM" and gives none.
    static std::optional<TimelineAsset> Read(const nlohmann::json& json, AssetFields& fields,
                                             const std::string& path = "");
    static std::optional<TimelineAsset> LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
