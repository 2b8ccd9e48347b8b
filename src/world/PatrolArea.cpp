/*
 * Hands out waypoints by index or at random, using the count that OnCreate takes once from the
 * list.
 */
#include "world/PatrolArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Kestrune {

void PatrolArea::OnCreate() {
    cWaypoints = static_cast<int>(waypoints.size());
    if (cWaypoints <= 1)
        engine::Log::Error(
            "You have only assigned 1 waypoint or none at all. You probably should assign more.");
}

int PatrolArea::GetRandomWaypointIndex() const {
    return engine::Random::Shared().Range(0, cWaypoints);
}

engine::GameObject* PatrolArea::GetRandomWaypoint() const {
    return Waypoint(GetRandomWaypointIndex());
}

engine::GameObject* PatrolArea::Waypoint(int index) const {
    // Checked against the list itself, not cWaypoints, so an index drawn from an older count gives
    // null instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(waypoints.size())) return nullptr;
    return waypoints[static_cast<std::size_t>(index)].Get();
}

}  // namespace Kestrune
