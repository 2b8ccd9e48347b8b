/*
 * Shows and hides the shop screen together with its tab row. Show brings up the base view first
 * and the tabs last; Hide folds the tabs first and leaves the base view's hide to the end, with
 * world navigation switched off and on in between.
 */
#include "progression/shop/ShopView.h"

#include "engine/GameObject.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void ShopView::Show() {
    UIView::Show();
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->DisableNavigation();
    UISounds::PlayForwardButton();
    if (TabSwitcher* tabs = tabShopUI.Get()) {
        // The row starts switched off, so it comes up only with the screen; enabling it shows it.
        if (!tabs->Owner().ActiveSelf())
            tabs->Owner().SetActive(true);
        else
            tabs->Show();
    }
}

void ShopView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                    const Objects& objectsToShowToIgnore) {
    // HideTabs passes over a row that is switched off; the branch without a menu makes the same
    // check itself.
    if (ShopMainMenuUIParent* menu = shopUI.Get())
        menu->HideTabs();
    else if (TabSwitcher* tabs = tabShopUI.Get(); tabs && tabs->Owner().ActiveSelf())
        tabs->HideChildren();
    UISounds::PlayBackButton();
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->EnableNavigation();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
