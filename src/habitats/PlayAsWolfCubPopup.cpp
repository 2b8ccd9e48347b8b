/*
 * Wires the popup's buttons to two ways out, the shop or the Main view. Both run through
 * CloseDialog, which moves the children out, hides the window and destroys its object after a
 * delay. The buttons get their handlers from Initialise.
 */
#include "habitats/PlayAsWolfCubPopup.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "habitats/IShopNavigator.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

void PlayAsWolfCubPopup::Initialise() {
    engine::Ref<PlayAsWolfCubPopup> self = this;
    if (yesButton)
        yesButton->onClick.Set({this, "GoToVIPScreen"}, [self] {
            // The handler tests its Ref first, so a click after the popup is destroyed does
            // nothing.
            if (self) self->GoToVIPScreen();
        });
    for (auto button : {noButton, closeButton}) {
        if (button)
            button->onClick.Set({this, "CloseDialog"}, [self] {
                if (self) self->CloseDialog(false);
            });
    }
}

void PlayAsWolfCubPopup::ShowChildren() {
    PopupWindow::ShowChildren();
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveInChildren(&Owner(), 0);
}

void PlayAsWolfCubPopup::GoToVIPScreen() {
    // True keeps CloseDialog from changing to Main, as the shop is opened just below.
    CloseDialog(true);
    // Without a shop navigator the Shop view can still open, but no tab is chosen.
    if (IShopNavigator* shop = engine::Service<IShopNavigator>::Get())
        shop->OpenShopAtTab(IShopNavigator::VIP_TAB);
    else if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Shop);
}

void PlayAsWolfCubPopup::CloseDialog(bool goToShop) {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
    Hide();
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayBackButton();
    if (!goToShop) {
        if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
            manager->ChangeView(ViewNames::Main);
    }
    // The object outlives Hide by 2 seconds, which leaves the move-out started above time to play.
    engine::Destroy(&Owner(), DESTROY_DELAY);
}

}  // namespace Kestrune
