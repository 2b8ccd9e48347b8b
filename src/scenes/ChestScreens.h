#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

struct MainSceneUI;

// The chest templates (popup, show, card, overlays, the seven chest models) as prefabs.
void RegisterChestPrefabs();
// The prize database and the chest opener on one object, the chest contents viewer, and the wiring of
// the level-up panel to the end of an opening. Call after the screens are built.
void BuildChestServices(engine::GameObject* uiRoot, const MainSceneUI& ui);

}  // namespace Kestrune
