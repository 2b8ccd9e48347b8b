/*
 * Holds the patrol area found on its own object and hands out random escape points. Both waypoints
 * and escape points are needed before PreySpawner puts a creature here.
 */
#include "world/PreyActivityRoute.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "world/PatrolArea.h"

namespace Kestrune {

void PreyActivityRoute::OnCreate() {
    // Counted once at creation; points added to the list later don't change this number.
    cViableEscapePoints = static_cast<int>(viableEscapePoints.size());
    patrolArea = Owner().GetComponent<PatrolArea>();
}

PatrolArea* PreyActivityRoute::GetPatrolArea() const {
    return patrolArea.Get();
}

void PreyActivityRoute::SetPatrolArea(PatrolArea* area) {
    patrolArea = area;
}

engine::GameObject* PreyActivityRoute::GetRandomEscapePoint() const {
    if (viableEscapePoints.empty()) return nullptr;
    // A single point is returned without drawing a random number.
    if (viableEscapePoints.size() == 1) return viableEscapePoints.front().Get();
    const int index = engine::Random::Shared().Range(0, static_cast<int>(viableEscapePoints.size()));
    return viableEscapePoints[static_cast<std::size_t>(index)].Get();
}

bool PreyActivityRoute::IsUsable() const {
    const PatrolArea* area = patrolArea.Get();
    return area && !area->waypoints.empty() && !viableEscapePoints.empty();
}

}  // namespace Kestrune
