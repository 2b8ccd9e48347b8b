/*
 * Moves the gold counter in and out with the panels, with one flag carrying from a hide to the
 * next show that the currency popup was on top.
 */
#include "habitats/BuyHabitatUIParent.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void BuyHabitatUIParent::ShowChildren() {
    UIParent::ShowChildren();
    engine::Ref<engine::GameObject> gold = goldParent;
    // Captures the reference by value and tests it when run, since the counter may be gone after
    // the delay.
    auto showGold = [gold] {
        if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && gold)
            framework->MoveInChildren(gold.Get(), 0);
    };
    if (currencyPopupBeingShown) {
        ComponentExtensions::PerformActionAfterDelay(*this, showGold, GOLD_SHOW_DELAY);
    } else {
        showGold();
    }
    currencyPopupBeingShown = false;
}

void BuyHabitatUIParent::HideChildren() {
    UIParent::HideChildren();
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    PopupWindow* top = manager ? manager->GetCurrentPopup() : nullptr;
    // Without the null test, no popup at all would match an unset currencyPopupWindow and leave
    // the gold showing.
    if (!top || top != currencyPopupWindow.Get()) {
        if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && goldParent)
            framework->MoveOutChildren(goldParent.Get());
    } else {
        currencyPopupBeingShown = true;
    }
}

}  // namespace Kestrune
