#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackMixer.h"

namespace engine {

class AssetFields;

// How a kind of track reads its clips and what it does with them. The engine's own kinds, bound to a
// game object (or the component itself):
//   "animation"   {"state": S, "normalizedTime": N}: plays animator state S at its start
//   "activation"  activates the object at the clip's start, deactivates it at its end
//   "transform"   {"from": [x,y,z], "to": [x,y,z]}: moves the local position across the clip
//   "audio"       {"clip": NAME}: plays the sound on the object's audio source during the clip
//   "uiAlpha"     {"from": A, "to": B}: fades the widget's alpha across the clip
// The game registers its own kinds by name.
struct TrackKind {
    // Checks one clip's own fields while an asset loads; logs through `fields` and gives false.
    std::function<bool(const nlohmann::json& clip, AssetFields& fields, const std::string& path)> check;
    // One behaviour per clip, made when a director builds its graph.
    std::function<std::unique_ptr<ClipBehaviour>(const TimelineClip& clip)> makeClip;
    // Optional: the track's mixer.
    std::function<std::unique_ptr<TrackMixer>(const TimelineTrack& track)> makeMixer;
};

class TrackKinds {
public:
    // Replaces a kind of the same name.
    static void Register(std::string name, TrackKind kind);
    static const TrackKind* Find(std::string_view name);
    static void Remove(std::string_view name);
};

}  // namespace engine
