#pragma once

#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Kestrune {

class ChestPanelSpawner;
class ShopMainMenuUIParent;

struct ChestShopParts {
    ChestPanelSpawner* panels = nullptr;
    std::vector<engine::ui::Button*> entryButtons;  // wolves, chests, VIP
};

// The chest tab of the shop screen: a scrolling grid of one panel per chest
// ("Shop/Tabs/Chests/Scroll/Grid/HERO" and so on, each with its chest model, display wolf, Buy and
// Contents buttons), and the shop entry's buttons to the three tabs. Its neighbours are the shop
// screen's menu (whose tab switcher holds the chest tab) and the shop entry's panels; a menu without
// a chest tab is logged and gets no grid.
ChestShopParts BuildChestShop(ShopMainMenuUIParent& shop, engine::GameObject& entryPanels);

}  // namespace Kestrune
