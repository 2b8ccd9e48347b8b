#include "habitats/BuyHabitatUIParent.h"

#include "core/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PopupWindow.h"
#include "ui/UIFramework.h"

namespace Kestrune {

void BuyHabitatUIParent::ShowChildren() {
    UIParent::ShowChildren();
    engine::Ref<engine::GameObject> gold = goldParent;
    auto showGold = [gold] {
        if (UIFramework* framework = UIFramework::Instance(); framework && gold)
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
    MainSceneUIManager* manager = MainSceneUIManager::Instance();
    PopupWindow* top = manager ? manager->GetCurrentPopup() : nullptr;
    if (!top || top != currencyPopupWindow.Get()) {
        if (UIFramework* framework = UIFramework::Instance(); framework && goldParent)
            framework->MoveOutChildren(goldParent.Get());
    } else {
        currencyPopupBeingShown = true;
    }
}

}  // namespace Kestrune
