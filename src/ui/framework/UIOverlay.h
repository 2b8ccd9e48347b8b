#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class UIFollowTarget;
class UIOverlayDisplayer;

// Gives its world object a floating overlay widget.
class UIOverlay : public engine::Component {
public:
    // Editor data: the widget template (prefab name).
    std::string uiOverlayTemplate;

    UIFollowTarget* Overlay() const { return uiOverlay.Get(); }
    void ToggleActivity(bool enabled);

    void OnBegin() override;

private:
    engine::Ref<UIOverlayDisplayer> overlaySpawner;
    engine::Ref<UIFollowTarget> uiOverlay;
};

}  // namespace Kestrune
