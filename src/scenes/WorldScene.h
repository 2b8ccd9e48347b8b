#pragma once

namespace engine {
class GameObject;
class NavigationWorld;
struct WorldGeometry;
}  // namespace engine

namespace Kestrune {

class MainViewNavigator;
class PlayerSpawner;

// The walkable world of the main scene, built from its editor data (assets/world/MainScene.json).
// The geometry is read once per run; none (logged) when the asset is missing or malformed.
const engine::WorldGeometry* MainWorldGeometry();

// The navigation mesh, built as the scene starts.
engine::NavigationWorld* BuildWorldNavigation(engine::GameObject* world,
                                              const engine::WorldGeometry& geometry);
// Colliders for taps and the ground below walking bodies: the ground and rocks on "terrain", walls on
// "Default".
void BuildWorldColliders(engine::GameObject* world, const engine::WorldGeometry& geometry);
// The overhead camera rig with its touch camera and the main view navigator, over the home area.
MainViewNavigator* BuildMainCameraRig(const engine::WorldGeometry& geometry);
// One child per player spawn point, in the geometry's order.
engine::GameObject* BuildPlayerSpawnPoints(engine::GameObject* world, const engine::WorldGeometry& geometry);

// The player's wolf in the room, spawned at one of the points, and the looks its body carries there.
PlayerSpawner* BuildPlayerSpawner(engine::GameObject* world, engine::GameObject* spawnPoints);

// All of the above under the scene's "World" object; the camera rig's navigator (none without the
// world's geometry).
MainViewNavigator* BuildWalkableWorld(engine::GameObject* world);

}  // namespace Kestrune
