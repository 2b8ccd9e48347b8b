#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

struct MainSceneUI;

// The chest templates (popup, show, card, overlays, the seven chest models) as prefabs.
void RegisterChestPrefabs();
// The chests object with the prize database. It comes before the quest books, which draw the day's
// chest kind from it as they are made.
engine::GameObject* BuildPrizeDatabase();
// The chest opener beside the prize database on `chests`, the chest contents viewer, and the wiring of
// the level-up panel to the end of an opening. Call after the screens are built.
void BuildChestServices(engine::GameObject* chests, engine::GameObject* uiRoot, const MainSceneUI& ui);

}  // namespace Kestrune
