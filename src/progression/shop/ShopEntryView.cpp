/*
 * Wraps the base view's show and hide, switching world navigation off and on and playing the
 * forward or back sound first; with no MainSceneUIManager only the navigation step is skipped.
 */
#include "progression/shop/ShopEntryView.h"

#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void ShopEntryView::Show() {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->DisableNavigation();
    UISounds::PlayForwardButton();
    UIView::Show();
}

void ShopEntryView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                         const Objects& objectsToShowToIgnore) {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->EnableNavigation();
    UISounds::PlayBackButton();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
