#pragma once

#include "engine/Component.h"
#include "engine/ExecutionOrder.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Keeps its widget over a world point as the main camera sees it. Whoever makes the icon sets the target.
class OverlayIcon : public engine::Component {
public:
    // Placed from the camera where it ended up this frame.
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::SCREEN_PLACEMENT;
    engine::GameObject* TargetTransform() const { return targetTransform.Get(); }
    void SetTargetTransform(engine::GameObject* target) { targetTransform = target; }

    void OnLateFrame() override;

private:
    engine::Ref<engine::GameObject> targetTransform;
};

}  // namespace Kestrune
