#pragma once

namespace Kestrune {

struct MainSceneUI;

// The chest tab of the shop screen: a scrolling grid of one panel per chest
// ("Shop/Tabs/Chests/Scroll/Grid/HERO" and so on, each with its chest model, display wolf, Buy and
// Contents buttons), and the shop entry's buttons to the three tabs.
void BuildChestShop(const MainSceneUI& ui);

}  // namespace Kestrune
