#pragma once

#include <span>

namespace engine {

class Object;

// Runs once per evaluated frame for its track, after its clips, with each clip's weight: 1 while
// the timeline time is inside the clip, 0 outside.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void ProcessFrame(Object* binding, std::span<const float> weights) {}
};

}  // namespace engine
