#pragma once

namespace Kestrune {

// The name labels above the wolves in the world.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IFollowTextDisplayer {
public:
    virtual ~IFollowTextDisplayer() = default;
    virtual void ShowTextDisplays() = 0;
    virtual void HideTextDisplays() = 0;
};

}  // namespace Kestrune
