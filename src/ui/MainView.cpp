/*
 * Turns navigation on through the UI manager, when there is one, once the base view has been
 * shown.
 */
#include "ui/MainView.h"

#include "ui/MainSceneUIManager.h"

namespace Kestrune {

void MainView::Show() {
    UIView::Show();
    if (auto* manager = MainSceneUIManager::Instance()) manager->EnableNavigation();
}

}  // namespace Kestrune
