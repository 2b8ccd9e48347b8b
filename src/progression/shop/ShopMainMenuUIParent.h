#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "habitats/IShopNavigator.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

class ChestPanelSpawner;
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

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    void OpenShopAtTab(int tabIndex) override;
    void OpenChestShopForRarity(Rarity rarity) override;
    std::optional<ChestType> ChestForRarity(Rarity rarity) const override;
    // The chest tab now, scrolled to the chest's panel half a second later.
    void GoToChestType(ChestType chest);
    // Scrolls to the chest and opens its contents, at once when it is the chest already centred.
    void DisplayChestContents(ChestType chest);

private:
    engine::Connection chestButton_;
    engine::Connection contentsButton_;
    engine::RoutineHandle pending_;
};

}  // namespace Kestrune
