#pragma once

namespace engine {
class GameObject;
struct WorldGeometry;
}  // namespace engine

namespace Kestrune {

class AreaUnlockController;
class UIOverlayDisplayer;

// The lock overlay template ("AreaLockedOverlay": the area's name, its level and an unlock button) and
// the name label over a wolf ("FollowLabel").
void RegisterAreaPrefabs();

// The areas of the main scene under `world`: the area data with each territory's barriers (one per
// blockade of the geometry, named as it is), clouds, ocean, lock overlay point and battle arena point,
// the unlock flags and the controller that opens and closes them.
AreaUnlockController* BuildAreas(engine::GameObject* world, const engine::WorldGeometry& geometry,
                                 UIOverlayDisplayer* overlays);

}  // namespace Kestrune
