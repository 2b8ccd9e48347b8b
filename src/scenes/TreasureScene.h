#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class MainViewCollectableSpawner;
struct TreasureAssets;

// The treasure templates of the asset, each a prefab named as the asset names it: a trigger volume
// with the treasure, and its model (the pop-in and pop-out animations) as first child.
void RegisterTreasureTemplates(const TreasureAssets& assets);

// The main view's treasures: the spawner under `world` with one child per spawn point, and the message
// that counts the finds under `uiRoot`. None when the asset is bad (logged as it was read).
MainViewCollectableSpawner* BuildTreasures(engine::GameObject* world, engine::GameObject* uiRoot,
                                           const TreasureAssets* assets);

}  // namespace Kestrune
