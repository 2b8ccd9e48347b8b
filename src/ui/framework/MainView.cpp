#include "ui/framework/MainView.h"

#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void MainView::Show() {
    UIView::Show();
    if (auto* manager = MainSceneUIManager::Instance()) manager->EnableNavigation();
}

}  // namespace Kestrune
