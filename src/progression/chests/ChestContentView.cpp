/*
 * Switches the main scene's navigation off after the base view has shown and back on after it has
 * hidden; with no MainSceneUIManager registered, the view shows and hides just the same.
 */
#include "progression/chests/ChestContentView.h"

#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void ChestContentView::Show() {
    UIView::Show();
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->DisableNavigation();
}

void ChestContentView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                            const Objects& objectsToShowToIgnore) {
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->EnableNavigation();
}

}  // namespace Kestrune
