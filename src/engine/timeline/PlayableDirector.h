#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

class ClipBehaviour;
class TrackMixer;

// Plays a timeline asset in game time, headless. Play builds the graph (one behaviour per clip and
// one mixer per track, made by the track's kind, bound by track name) and evaluates time 0 at once;
// every frame after that the time grows by the game's delta times the graph's speed and the graph is
// evaluated: clips that the time has reached start, clips it has left end, then each mixer runs.
// At the duration the last frame is evaluated and the director stops. Stop drops the graph, so
// nothing touches a binding after it; a graph rebuilt while it plays starts its clips again.
class PlayableDirector : public Component {
public:
    Event<PlayableDirector> Stopped;

    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* Asset() const { return asset_.get(); }

    // Read when the graph is built.
    void SetBinding(std::string_view trackName, Object* target);
    Object* Binding(std::string_view trackName) const;
    void ClearBindings() { bindings_.clear(); }

    void Play();
    // Harmless when not playing; raises Stopped when it was.
    void Stop();
    void RebuildGraph();
    bool IsGraphValid() const { return graph_ != nullptr; }
    bool IsPlaying() const { return graph_ != nullptr && playing_; }

    // The speed of the graph's root: 0 holds the time where it is. Reset to 1 by every build; ignored
    // without a graph.
    double Speed() const;
    void SetSpeed(double speed);

    double Time() const { return time_; }
    double Duration() const { return asset_ ? asset_->duration : 0; }

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Track;
    struct Graph;

    void Evaluate();

    std::shared_ptr<const TimelineAsset> asset_;
    std::map<std::string, Ref<Object>, std::less<>> bindings_;
    std::shared_ptr<Graph> graph_;
    double time_ = 0;
    bool playing_ = false;
    std::int64_t startedFrame_ = -1;  // the frame Play evaluated time 0, not advanced again
};

}  // namespace engine
