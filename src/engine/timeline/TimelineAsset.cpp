/*
 * Reads a timeline from JSON and refuses it whole at the first fault, so a caller gets either a
 * complete asset or none. LoadFile parses the file and passes it to Read, which walks groups,
 * tracks and clips while building up the path that an error message names. Each track kind must
 * already be registered, since its own check vets the clip fields that playback later reads. Times
 * are checked across clips too: order within a track, and the end of the last clip against the
 * duration.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/timeline/TrackKinds.h"

namespace engine {

namespace {
using Kind = AssetFields::Kind;

// Reads a required time into `out`. The value is stored before its range is checked, so `out`
// means something only when the result is true. With `above0` set, 0 is refused: a clip may start
// at 0 but not have a length of 0.
bool ReadSeconds(const nlohmann::json& object, AssetFields& fields, const std::string& path, const char* key,
                 bool above0, double& out) {
    const auto* value = fields.Require(object, path, key, Kind::Number);
    if (!value) return false;
    out = value->get<double>();
    if (above0 ? !(out > 0) : !(out >= 0))
        return fields.Fail(AssetFields::Path(path, key), above0 ? "must be above 0" : "must be 0 or more");
    return true;
}

// Fills `track` as it goes, so after a false result it may be half filled and the caller has to
// drop it.
bool ReadTrack(const nlohmann::json& json, AssetFields& fields, const std::string& path,
               TimelineTrack& track) {
    if (!fields.Check(json, path, Kind::Object)) return false;
    const auto name = fields.Text(json, path, "name");
    // The kind is read only once the name was, so a faulty name is the single problem reported.
    const auto kindName = name ? fields.Text(json, path, "kind") : std::nullopt;
    if (!kindName) return false;
    const TrackKind* kind = TrackKinds::Find(*kindName);
    if (!kind) return fields.Fail(AssetFields::Path(path, "kind"), "unknown track kind '" + *kindName + "'");
    track.name = *name;
    track.kind = *kindName;
    const auto* clips = fields.Require(json, path, "clips", Kind::List);
    if (!clips) return false;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const std::string at = AssetFields::Path(AssetFields::Path(path, "clips"), i);
        const auto& item = (*clips)[i];
        if (!fields.Check(item, at, Kind::Object)) return false;
        TimelineClip clip;
        if (!ReadSeconds(item, fields, at, "start", false, clip.start)) return false;
        if (!ReadSeconds(item, fields, at, "length", true, clip.length)) return false;
        if (item.contains("name")) {
            const auto clipName = fields.Text(item, at, "name");
            if (!clipName) return false;
            clip.name = *clipName;
        }
        // The kind's check has to pass before the clip is kept, because clip behaviours read these
        // fields later without checking them again.
        if (kind->check && !kind->check(item, fields, at)) return false;
        // Comparing with the previous clip alone is enough, and it enforces start order as well.
        // After a clip from 0 to 2, a start of 2 is accepted and 1.5 is refused.
        if (!track.clips.empty() && clip.start < track.clips.back().End())
            return fields.Fail(AssetFields::Path(at, "start"), "overlaps the clip before it");
        // The whole JSON object is kept, start and length included, so a kind can read whatever
        // fields it defines.
        clip.fields = item;
        track.clips.push_back(std::move(clip));
    }
    return true;
}
}  // namespace

// The result points into this asset's vectors: it lasts only as long as the asset does and its
// groups and tracks are not changed. The search is linear and its match exact.
const TimelineTrack* TimelineAsset::FindTrack(std::string_view trackName) const {
    for (const auto& group : groups)
        for (const auto& track : group.tracks)
            if (track.name == trackName) return &track;
    return nullptr;
}

std::optional<TimelineAsset> TimelineAsset::Read(const nlohmann::json& json, AssetFields& fields,
                                                 const std::string& path) {
    if (!fields.Check(json, path, Kind::Object)) return std::nullopt;
    TimelineAsset asset;
    const auto name = fields.Text(json, path, "name");
    if (!name) return std::nullopt;
    asset.name = *name;
    const auto* groups = fields.Require(json, path, "groups", Kind::List);
    if (!groups) return std::nullopt;
    double lastEnd = 0;
    for (std::size_t g = 0; g < groups->size(); ++g) {
        const std::string at = AssetFields::Path(AssetFields::Path(path, "groups"), g);
        const auto& item = (*groups)[g];
        if (!fields.Check(item, at, Kind::Object)) return std::nullopt;
        TimelineTrackGroup group;
        const auto groupName = fields.Text(item, at, "name");
        // Without a group name the list is not looked up, and the one null test below covers both
        // failures.
        const auto* tracks = groupName ? fields.Require(item, at, "tracks", Kind::List) : nullptr;
        if (!tracks) return std::nullopt;
        group.name = *groupName;
        for (std::size_t t = 0; t < tracks->size(); ++t) {
            TimelineTrack track;
            const std::string trackAt = AssetFields::Path(AssetFields::Path(at, "tracks"), t);
            if (!ReadTrack((*tracks)[t], fields, trackAt, track)) return std::nullopt;
            // Bindings go by track name, so two tracks of one name could not be told apart.
            if (asset.FindTrack(track.name) ||
                std::any_of(group.tracks.begin(), group.tracks.end(),
                            [&](const TimelineTrack& other) { return other.name == track.name; })) {
                fields.Fail(AssetFields::Path(trackAt, "name"),
                            "'" + track.name + "' is used by another track");
                return std::nullopt;
            }
            for (const auto& clip : track.clips) lastEnd = std::max(lastEnd, clip.End());
            group.tracks.push_back(std::move(track));
        }
        // The group joins the asset only when complete. Until then FindTrack cannot see its
        // tracks, which is why the name test above searches the group in progress separately.
        asset.groups.push_back(std::move(group));
    }
    // Tracks run side by side, so the latest end counts, not the sum: clips ending at 4 and 7 on
    // two tracks give 7. Without clips it is 0.
    asset.duration = lastEnd;
    if (json.contains("duration")) {
        if (!ReadSeconds(json, fields, path, "duration", false, asset.duration)) return std::nullopt;
        // With the last clip ending at 7, an authored 12 leaves five seconds of timeline after it,
        // while 6 is refused.
        if (asset.duration < lastEnd) {
            fields.Fail(AssetFields::Path(path, "duration"), "ends before the last clip");
            return std::nullopt;
        }
    }
    return asset;
}

std::optional<TimelineAsset> TimelineAsset::LoadFile(const std::filesystem::path& file) {
    // Messages name the file without its directories.
    const std::string source = file.filename().string();
    const auto json = ReadJsonAsset(file, source, "timeline not found");
    if (!json) return std::nullopt;
    AssetFields fields(source);
    return Read(*json, fields);
}

}  // namespace engine
