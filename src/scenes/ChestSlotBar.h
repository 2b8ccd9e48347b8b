#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class ChestSlotsController;
class MainSceneUIManager;
struct MainSceneUI;

// The bar's object under `parent`: its panel group, the sliding frame with its two toggle buttons and
// the four slots ("Slot1" to "Slot4": chest, lock, timer, skip).
ChestSlotsController* BuildChestSlotBarObject(engine::GameObject* parent, MainSceneUIManager* manager);

// The chest slot bar: a panel group of both the Main screen and its chest-slot screen (MainToggle),
// with its toggle buttons and four slots. Call after the screens are registered.
void BuildChestSlotBar(const MainSceneUI& ui);

}  // namespace Kestrune
