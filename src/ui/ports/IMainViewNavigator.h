#pragma once

namespace Kestrune {

// The world navigator of the main view (camera pan and zoom, tap-to-move). Switched on and off with
// SetEnabled on its component; the touch camera on its object is switched here.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IMainViewNavigator {
public:
    virtual ~IMainViewNavigator() = default;
    virtual void ToggleTouchCam(bool enabled) = 0;
};

}  // namespace Kestrune
