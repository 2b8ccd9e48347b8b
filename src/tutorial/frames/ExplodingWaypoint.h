#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// A marker in the world that reports once when its target comes strictly closer than the square
// root of `reachDisSquared`, then removes its own object.
class ExplodingWaypoint : public engine::Component {
public:
    float reachDisSquared = 0;
    engine::Ref<engine::GameObject> target;
    engine::Event<> Reached;

    void Initialize(engine::GameObject* target, float reachDisSquare);
    void OnFrame() override;

private:
    bool reached_ = false;
};

}  // namespace Kestrune
