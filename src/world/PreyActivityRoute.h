#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class PatrolArea;

// One creature's route: the waypoints it patrols (the PatrolArea on the same object) and the points
// it may escape to.
class PreyActivityRoute : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> viableEscapePoints;
    int cViableEscapePoints = 0;

    void OnCreate() override;

    PatrolArea* GetPatrolArea() const;
    void SetPatrolArea(PatrolArea* area);
    // None when the route has no escape points.
    engine::GameObject* GetRandomEscapePoint() const;
    // A creature can live on it: at least one waypoint and one escape point.
    bool IsUsable() const;

private:
    engine::Ref<PatrolArea> patrolArea;
};

}  // namespace Kestrune
