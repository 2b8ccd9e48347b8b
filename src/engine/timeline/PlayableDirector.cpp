/*
 * Plays a timeline by turning its asset into a runtime graph and stepping that graph frame by
 * frame. Play builds the graph and evaluates time 0; OnFrame then advances the time, evaluates
 * again and stops at the duration. Clip and mixer code runs inside Evaluate and may call back into
 * the director, so comparing graph_ with the graph being run tells whether to carry on.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TrackKinds.h"
#include "engine/timeline/TrackMixer.h"

namespace engine {

namespace {
// A clip only moves forward through these states, which is what limits its start and end to once
// per graph.
enum class ClipState : unsigned char { Waiting = 0, Running = 1, Ended = 2 };
// Frame deltas are floats: a time this close to a clip's edge has reached it.
constexpr double kReached = 1e-5;
}  // namespace

// The clips, states and weights run parallel to track->clips: index i means the same clip in all
// of them.
struct PlayableDirector::Track {
    const TimelineTrack* track = nullptr;
    Ref<Object> binding;
    std::unique_ptr<TrackMixer> mixer;
    std::vector<std::unique_ptr<ClipBehaviour>> clips;
    std::vector<ClipState> states;
    std::vector<float> weights;
};

struct PlayableDirector::Graph {
    std::shared_ptr<const TimelineAsset> asset;  // keeps the tracks the graph points into
    std::vector<Track> tracks;
    double speed = 1;
};

// Stopping comes first, so handlers of Stopped still see the old asset and time.
void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    Stop();
    asset_ = std::move(asset);
    time_ = 0;
}

void PlayableDirector::SetBinding(std::string_view trackName, Object* target) {
    bindings_[std::string(trackName)] = Ref<Object>(target);
}

Object* PlayableDirector::Binding(std::string_view trackName) const {
    const auto it = bindings_.find(trackName);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

// Leaves the time and the playing flag alone. Since every clip is Waiting again, the next
// evaluation also starts, and at once ends, clips that lie wholly in the past.
void PlayableDirector::RebuildGraph() {
    if (!asset_) {
        graph_.reset();
        return;
    }
    auto graph = std::make_shared<Graph>();
    graph->asset = asset_;
    for (const auto& group : asset_->groups) {
        for (const auto& track : group.tracks) {
            const TrackKind* kind = TrackKinds::Find(track.kind);
            if (!kind) {
                // The kind is looked up anew here, because the registry can change after the asset
                // was read. The track is skipped and the others still play.
                Log::Error("Timeline '" + asset_->name + "': track '" + track.name + "' has unknown kind '" +
                           track.kind + "'");
                continue;
            }
            Track& built = graph->tracks.emplace_back();
            built.track = &track;
            built.binding = Ref<Object>(Binding(track.name));
            if (kind->makeMixer) built.mixer = kind->makeMixer(track);
            for (const auto& clip : track.clips) built.clips.push_back(kind->makeClip(clip));
            built.states.assign(track.clips.size(), ClipState::Waiting);
            built.weights.assign(track.clips.size(), 0.0f);
        }
    }
    graph_ = std::move(graph);
}

// Restarting a playing director replaces the graph without going through Stop, so Stopped is not
// raised for the playing that was cut short.
void PlayableDirector::Play() {
    if (!asset_) {
        Log::Error("PlayableDirector on '" + Owner().Name() + "': nothing to play");
        return;
    }
    RebuildGraph();
    time_ = 0;
    playing_ = true;
    startedFrame_ = engine::Time::FrameCount();
    Evaluate();
}

// The old state is read before it is cleared, and the event comes last, so a handler sees a
// stopped director and may call Play from within it.
void PlayableDirector::Stop() {
    const bool was = IsPlaying();
    graph_.reset();
    playing_ = false;
    if (was) Stopped.Raise();
}

double PlayableDirector::Speed() const {
    return graph_ ? graph_->speed : 0;
}

void PlayableDirector::SetSpeed(double speed) {
    // With 0.0 as the first argument, a NaN speed becomes 0 too.
    if (graph_) graph_->speed = std::max(0.0, speed);
}

void PlayableDirector::OnFrame() {
    if (!IsPlaying() || startedFrame_ == engine::Time::FrameCount()) return;
    time_ += engine::Time::DeltaTime() * graph_->speed;
    // Snapping makes the last frame land exactly on the duration: with a duration of 2, a time of
    // 1.999995 becomes 2.
    if (time_ + kReached >= Duration()) time_ = Duration();
    Evaluate();
    // Asked again because a clip may have stopped or restarted the director during the evaluation.
    if (IsPlaying() && time_ >= Duration()) Stop();
}

void PlayableDirector::Evaluate() {
    // Held here, so a behaviour that stops or restarts the director does not free what runs.
    const std::shared_ptr<Graph> graph = graph_;
    if (!graph) return;
    const double t = time_ + kReached;
    for (Track& track : graph->tracks) {
        Object* binding = track.binding.Get();
        for (std::size_t i = 0; i < track.clips.size() && graph_ == graph; ++i) {
            const TimelineClip& clip = track.track->clips[i];
            ClipBehaviour& behaviour = *track.clips[i];
            ClipFrame frame{binding, std::clamp(time_ - clip.start, 0.0, clip.length), clip.length};
            // The end is exclusive, so of two clips that touch at 2, only the later one has weight
            // at time 2.
            track.weights[i] = (t >= clip.start && t < clip.End()) ? 1.0f : 0.0f;
            // Not exclusive with the end below: a clip from 1 to 1.1 that a long frame jumps over,
            // from 0.9 to 1.2, gets OnClipStart and OnClipEnd in one evaluation, with no
            // ProcessFrame between.
            if (track.states[i] == ClipState::Waiting && t >= clip.start) {
                track.states[i] = ClipState::Running;
                behaviour.OnClipStart(frame);
            }
            if (track.states[i] != ClipState::Running || graph_ != graph) continue;
            if (t < clip.End()) {
                behaviour.ProcessFrame(frame);
            } else {
                track.states[i] = ClipState::Ended;
                behaviour.OnClipEnd(frame);
            }
        }
        if (graph_ != graph) return;
        if (track.mixer) track.mixer->ProcessFrame(binding, track.weights);
        if (graph_ != graph) return;
    }
}

}  // namespace engine
