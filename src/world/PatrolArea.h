#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The waypoints a creature walks between on its route.
class PatrolArea : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    int cWaypoints = 0;

    void OnCreate() override;

    // In [0, cWaypoints); 0 when there are none.
    int GetRandomWaypointIndex() const;
    // None when there are no waypoints or the drawn one is gone.
    engine::GameObject* GetRandomWaypoint() const;
    engine::GameObject* Waypoint(int index) const;
};

}  // namespace Kestrune
