#pragma once

namespace engine {

class Object;

// Where a clip stands in the frame being evaluated.
struct ClipFrame {
    Object* binding = nullptr;  // the track's bound object, null when unbound
    double localTime = 0;       // seconds since the clip's start, at most its length
    double length = 0;
    float Progress() const { return length > 0 ? static_cast<float>(localTime / length) : 1.0f; }
};

// What one clip does while the timeline plays it. Created when the director builds its graph and
// kept until the graph is dropped, so a clip can remember it has already acted. Start and end come
// once per playing, each on the frame the timeline time reaches them; a director stopped mid-clip
// calls neither again.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnClipStart(const ClipFrame& frame) {}
    virtual void ProcessFrame(const ClipFrame& frame) {}
    // The last frame: localTime is the clip's length.
    virtual void OnClipEnd(const ClipFrame& frame) {}
};

}  // namespace engine
