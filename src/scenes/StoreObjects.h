#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrune {

class CurrencyUIManager;
class LoyaltyPointsUIParent;
class UIParent;

// Where the store's objects go in the main scene.
struct StoreScreens {
    engine::GameObject* uiRoot = nullptr;      // the popups; none: no popups
    engine::GameObject* mainScreen = nullptr;  // the VIP icon
    CurrencyUIManager* currencyBarButtons = nullptr;
    std::vector<UIParent*> currencyBar;  // gold, gems and meat groups, shown with the store's popups
};

// The main scene's store as the editor lays it out: the store service with its messages, the gem-pack
// table with the test-group setter, the currency window whose tabs hold the gold, gem and meat packs,
// the buy-gems popup over the gem packs with its ad offer, the bundles, and the VIP controller with
// its icon on the Main screen.
void BuildStoreServices(const StoreScreens& screens, LoyaltyPointsUIParent* loyalty);

// The template of the pay-gems-for-what-is-missing popup, made afresh for each shortage.
void RegisterStoreTemplates();

}  // namespace Kestrune
