#pragma once

namespace Kestrune {

struct MainSceneUI;

// The chest tab of the shop: a panel group of the shop's entry screen with a scrolling grid of one
// panel per chest ("Chests/Grid/HERO" and so on, each with its Buy and Contents buttons).
void BuildChestShop(const MainSceneUI& ui);

}  // namespace Kestrune
