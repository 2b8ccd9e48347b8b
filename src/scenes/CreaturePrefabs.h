#pragma once

namespace engine {
class GameObject;
struct WorldGeometry;
}  // namespace engine

namespace Kestrune {

class AreaPreyActivityController;
class AreaUnlockController;
class Area;
class UIOverlayDisplayer;

// One template per creature kind, named as the kind ("Rabbit" ... "Giraffe", "Bull" ... "Tiger"; the
// enemy wolves are wolf bodies), the overlays over them ("HuntPreyOverlay", "BattlePreyOverlay") and
// their floating text ("FloatingDamageOverlay").
void RegisterCreaturePrefabs();

// Routes of every area from the world asset's points "PreyRouteN.WaypointM", "PreyRouteN.EscapeM" and
// the same for "AnimalRouteN", under the area data's route parents.
void BuildCreatureRoutes(engine::GameObject* areasRoot, Area& area, const engine::WorldGeometry& geometry);

// The spawner, overlay spawner and monitor on one object, and the activity controller.
AreaPreyActivityController* BuildCreatureSpawning(engine::GameObject* world, AreaUnlockController& areas,
                                                  UIOverlayDisplayer* overlays);

}  // namespace Kestrune
