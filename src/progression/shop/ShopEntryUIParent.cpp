/*
 * Wires the shop entry's buttons to view changes. The three shop buttons share ShowShopAt, which
 * chooses the tab and then switches to the Shop view; the return button switches to Main.
 */
#include "progression/shop/ShopEntryUIParent.h"

#include "engine/ui/Button.h"
#include "habitats/IShopNavigator.h"
#include "progression/shop/ShopView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

void ShopEntryUIParent::OnCreate() {
    UIParent::OnCreate();
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        shopView = dynamic_cast<ShopView*>(manager->GetView(ViewNames::Shop));
    const std::pair<engine::Ref<engine::ui::Button>*, void (ShopEntryUIParent::*)()> bindings[] = {
        {&wolfShopButton, &ShopEntryUIParent::ShowWolfShop},
        {&chestShopButton, &ShopEntryUIParent::ShowChestShop},
        {&vipShopButton, &ShopEntryUIParent::ShowVipShop},
    };
    // The shop handlers hold a Ref, so a click that outlives this object does nothing.
    engine::Ref<ShopEntryUIParent> self(this);
    for (const auto& [button, action] : bindings)
        if (engine::ui::Button* b = button->Get())
            b->onClick.Set({this, "ShowShop"}, [self, action = action] {
                if (ShopEntryUIParent* entry = self.Get()) (entry->*action)();
            });
    if (engine::ui::Button* back = returnButton.Get())
        back->onClick.Set({this, "ReturnToMain"}, [] {
            if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
                manager->ChangeView(ViewNames::Main);
        });
}

void ShopEntryUIParent::ShowWolfShop() {
    ShowShopAt(IShopNavigator::WOLF_TAB);
}
void ShopEntryUIParent::ShowChestShop() {
    ShowShopAt(IShopNavigator::CHEST_TAB);
}
void ShopEntryUIParent::ShowVipShop() {
    ShowShopAt(IShopNavigator::VIP_TAB);
}

// The tab is chosen before the view changes, so the shop comes up with it already set. Without a
// shop view or tab row the Shop view is still requested, just with no tab chosen.
void ShopEntryUIParent::ShowShopAt(int tabIndex) {
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    // Looked up again in case the manager or its Shop view was not there yet in OnCreate.
    if (!shopView && manager) shopView = dynamic_cast<ShopView*>(manager->GetView(ViewNames::Shop));
    if (ShopView* shop = shopView.Get())
        if (TabSwitcher* tabs = shop->tabShopUI.Get()) tabs->ChangeTabIndex(tabIndex);
    if (manager) manager->ChangeView(ViewNames::Shop);
}

}  // namespace Kestrune
