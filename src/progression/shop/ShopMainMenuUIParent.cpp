#include "progression/shop/ShopMainMenuUIParent.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/WolfPanelSpawner.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "progression/chests/PrizeResource.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

void ShopMainMenuUIParent::OnCreate() {
    engine::Service<IShopNavigator>::Register(this);
}

void ShopMainMenuUIParent::OnDestroy() {
    engine::Service<IShopNavigator>::Unregister(this);
}

void ShopMainMenuUIParent::OnBegin() {
    engine::Ref<ShopMainMenuUIParent> self(this);
    if (WolfPanelSpawner* wolves = wolfPanelSpawner.Get())
        chestButton_ = wolves->ChestButtonPressed.Subscribe([self](ChestType chest) {
            if (self) self->GoToChestType(chest);
        });
    if (ChestPanelSpawner* chests = chestPanelSpawner.Get())
        contentsButton_ = chests->ViewChestContentButtonPressed.Subscribe([self](ChestType chest) {
            if (self) self->DisplayChestContents(chest);
        });
}

void ShopMainMenuUIParent::OpenShopAtTab(int tabIndex) {
    if (tabIndex < WOLF_TAB || tabIndex > VIP_TAB) {
        engine::Log::Error("The shop has no tab " + std::to_string(tabIndex));
        return;
    }
    if (TabSwitcher* tabs = tabShopUI.Get()) {
        // A shop already showing switches in place; otherwise the next show opens the tab.
        if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
            manager && manager->CurrentViewName() == ViewNames::Shop && tabs->Owner().ActiveInHierarchy())
            tabs->TryChangeTab(tabIndex);
        else
            tabs->ChangeTabIndex(tabIndex);
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Shop);
}

std::optional<ChestType> ShopMainMenuUIParent::ChestForRarity(Rarity rarity) const {
    const PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    if (!prizes) return std::nullopt;
    const auto chest = prizes->rarityLevelToChest.find(rarity);
    if (chest == prizes->rarityLevelToChest.end()) return std::nullopt;
    return chest->second;
}

void ShopMainMenuUIParent::OpenChestShopForRarity(Rarity rarity) {
    OpenShopAtTab(CHEST_TAB);
    const std::optional<ChestType> chest = ChestForRarity(rarity);
    if (!chest) {
        engine::Log::Info("The chest shop has no chest of " + std::string(RarityName(rarity)) + " wolves");
        return;
    }
    GoToChestType(*chest);
}

void ShopMainMenuUIParent::GoToChestType(ChestType chest) {
    if (TabSwitcher* tabs = tabShopUI.Get()) {
        if (tabs->Owner().ActiveInHierarchy())
            tabs->TryChangeTab(CHEST_TAB);
        else
            tabs->ChangeTabIndex(CHEST_TAB);
    }
    engine::Ref<ChestPanelSpawner> chests = chestPanelSpawner;
    pending_.Stop();
    pending_ = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [chests, chest] {
            if (chests) chests->GoToChestPanel(chest);
        },
        SCROLL_DELAY);
}

void ShopMainMenuUIParent::DisplayChestContents(ChestType chest) {
    ChestPanelSpawner* chests = chestPanelSpawner.Get();
    const bool centred = chests && chests->currentlyCenteredOnChest == chest;
    if (chests) chests->GoToChestPanel(chest);
    const auto show = [chest] {
        if (ChestContentSpawner* viewer = engine::Service<ChestContentSpawner>::Find())
            viewer->ShowContentsOfChest(chest);
    };
    if (centred) {
        show();
        return;
    }
    ComponentExtensions::PerformActionAfterDelay(*this, show, SCROLL_DELAY);
}

}  // namespace Kestrune
