#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The guidance arrow: hovers over an object of the world as the game camera shows it, bobbing back
// along its direction twice a second (real time, so it moves while the game is paused).
class PointingArrow : public engine::Component {
public:
    static constexpr float HOVER_BOB = 0.05f;

    // Editor data, or set by the caller before a world hover.
    engine::Ref<engine::Component> gameCamera;
    float hoverSpeedScale = 2.0f;

    engine::Event<PointingArrow> Deactivated;

    engine::GameObject* Target() const { return target_.Get(); }
    bool Active() const { return active_; }

    void OnCreate() override;

    void Activate();
    void Deactivate();
    void PerformHover3D(engine::GameObject* target, engine::Vector3 pointDir, float disFromTarget);
    void SetArrowPointDir(engine::Vector3 pointDir);

private:
    engine::Routine WorldHover();
    void PlaceOverTarget(float t);

    engine::Ref<engine::GameObject> target_;
    engine::Vector3 pointDir_{0, -1, 0};
    float distanceFromTarget_ = 0;
    engine::Vector3 initialScale_{1, 1, 1};
    bool active_ = false;
};

}  // namespace Kestrune
