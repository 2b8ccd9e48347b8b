#pragma once

namespace Kestrune {

// The world overlays (the widgets floating above prey, locks and markers).
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IUIOverlayDisplayer {
public:
    virtual ~IUIOverlayDisplayer() = default;
    virtual void ShowUIOverlays() = 0;
    virtual void HideUIOverlays() = 0;
};

}  // namespace Kestrune
