/*
 * Opens and closes the habitat screen. Show turns the camera on, ties the controller's wolf
 * refresh to the camera's habitat change and brings the panels up; Hide cuts that tie, takes the
 * panels and camera down and puts the overlay back. The connection in habitatChanged spans one
 * showing, from Show to Hide.
 */
#include "habitats/HabitatView.h"

#include "core/sound/SoundManager.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatUI.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void HabitatView::Show() {
    if (habitatCamera) habitatCamera->SetEnabled(true);
    UIView::Show();
    SoundManager* sound = engine::Service<SoundManager>::Find();
    if (sound) sound->AllowMovementSounds(false);
    if (habitatCamera && habitatController) {
        engine::Ref<HabitatController> controller = habitatController;
        // The handler captures its own Ref to the controller, not the view, and tests it again on
        // each change.
        habitatChanged = habitatCamera->OnHabitatChanged.Subscribe([controller] {
            if (controller) controller->UpdateWolfHabitatInfo();
        });
        // The handler covers later changes; the habitat already in front gets its wolf info from
        // this direct call.
        habitatController->UpdateWolfHabitatInfo();
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find()) {
        manager->EnableNavigation();
        manager->ShowUIOverlayAndText(false);
    }
    if (habitatUI) habitatUI->ShowHabitatView(true);
    if (sound) sound->PlayForwardButton();
}

void HabitatView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                       const Objects& objectsToShowToIgnore) {
    SoundManager* sound = engine::Service<SoundManager>::Find();
    if (sound) sound->AllowMovementSounds(true);
    // Cut before the base hides, so a habitat change during the rest of the closing refreshes
    // nothing.
    habitatChanged.Disconnect();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
    if (habitatUI) habitatUI->ShowHabitatView(false);  // showing off, then the panels out
    if (habitatCamera) habitatCamera->SetEnabled(false);
    if (sound) sound->PlayBackButton();
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ShowUIOverlayAndText(true);
}

void HabitatView::HideViewFromPopup(const Parents& parentsToIgnore, const Objects&, const Objects&) {
    HideParents(parentsToIgnore);
}

}  // namespace Kestrune
