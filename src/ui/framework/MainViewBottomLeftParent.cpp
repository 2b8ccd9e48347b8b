/*
 * Connects the two buttons, where present, to a change of screen. The handlers capture nothing and
 * look the manager up at each click, so a click without a registered manager does nothing.
 */
#include "ui/framework/MainViewBottomLeftParent.h"

#include "engine/ui/Button.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

namespace {
void GoTo(ViewNames view) {
    if (auto* manager = engine::Service<MainSceneUIManager>::Find()) manager->ChangeView(view, false);
}
}  // namespace

void MainViewBottomLeftParent::OnCreate() {
    UIParent::OnCreate();
    if (habitatButton) habitatButton->onClick.Add({this, "GoToHabitat"}, [] { GoTo(ViewNames::Habitat); });
    if (shopButton) shopButton->onClick.Add({this, "GoToShopEntry"}, [] { GoTo(ViewNames::ShopEntry); });
}

}  // namespace Kestrune
