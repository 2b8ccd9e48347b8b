/*
 * Shows the screen through UIView first, then turns navigation on through the manager, if one is
 * registered.
 */
#include "ui/framework/MainView.h"

#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void MainView::Show() {
    UIView::Show();
    if (auto* manager = engine::Service<MainSceneUIManager>::Find()) manager->EnableNavigation();
}

}  // namespace Kestrune
