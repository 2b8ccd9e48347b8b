#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "habitats/IShopNavigator.h"
#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class ChestPanelSpawner;
class DynamicLocalizedUILabel;
class TabSwitcher;
class WolfPanelSpawner;

// The shop screen's tabs: 0 the wolf shop, 1 the chest shop, 2 VIP. The wolf panels' find-in-chest
// and the chest panels' contents buttons lead through it, and screens elsewhere open it at a tab.
class ShopMainMenuUIParent : public engine::Component, public IShopNavigator {
public:
    static constexpr double SCROLL_DELAY = 0.5;

    // Editor data.
    engine::Ref<TabSwitcher> tabShopUI;
    engine::Ref<WolfPanelSpawner> wolfPanelSpawner;
    engine::Ref<ChestPanelSpawner> chestPanelSpawner;
    // The wolf categories inside the wolf tab (may be none).
    engine::Ref<TabSwitcher> wolfGroupTabUI;
    // The VIP tab: the buy buttons in tier order, the running subscription's end, and the
    // advertisement of the one-off VIP chest.
    std::vector<engine::Ref<engine::GameObject>> vipSubButtons;
    engine::Ref<DynamicLocalizedUILabel> alreadyAVIPLabel;
    // The element of the tab that holds the label (none: the label's own object).
    engine::Ref<engine::GameObject> vipEndsObject;
    engine::Ref<engine::GameObject> vipChestOffer;
    static constexpr const char* VIP_CHEST_RECEIVED_KEY = "VIPChestReceived";
    static constexpr const char* VIP_ENDS_TERM = "VIPSubscriptionEnds";

    void OnBegin() override;
    void OnDestroy() override;

    void OpenShopAtTab(int tabIndex) override;
    void OpenChestShopForRarity(Rarity rarity) override;
    std::optional<ChestType> ChestForRarity(Rarity rarity) const override;
    // The chest tab now, scrolled to the chest's panel half a second later.
    void GoToChestType(ChestType chest);
    // Scrolls to the chest and opens its contents, at once when it is the chest already centred.
    void DisplayChestContents(ChestType chest);
    // While a tier runs only its end date shows; otherwise the buy buttons.
    void UpdateVIPScreen();
    // Folds both tab rows and their tabs.
    void HideTabs();

private:
    engine::Connection chestButton_;
    engine::Connection contentsButton_;
    engine::RoutineHandle pending_;
    engine::Connection vipStarted_;
    engine::Connection vipEnded_;
};

}  // namespace Kestrune
