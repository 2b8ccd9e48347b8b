#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Stand-in for the world subsystem's overlay widget: it only holds what the overlay displayer sets
// (the target, the camera it is projected with and the vertical offset).
class UIFollowTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Component> gameCamera;
    engine::Ref<engine::Component> uiCamera;

    float YOffset() const { return yOffset_; }
    void ChangeYOffset(float yOffset) { yOffset_ = yOffset; }

private:
    float yOffset_ = 0;
};

}  // namespace Kestrune
