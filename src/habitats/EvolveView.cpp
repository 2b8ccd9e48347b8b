/*
 * Silences movement sounds and takes down the main scene's overlay while the evolution screen is
 * up, and brings both back when it closes.
 */
#include "habitats/EvolveView.h"

#include "core/sound/SoundManager.h"
#include "habitats/EvolveController.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void EvolveView::Show() {
    // Both services are optional: without them the base class still shows the view.
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) {
        sound->AllowMovementSounds(false);
        sound->PlayForwardButton();
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ShowUIOverlayAndText(false);
    UIView::Show();
}

void EvolveView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                      const Objects& objectsToShowToIgnore) {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) {
        sound->AllowMovementSounds(true);
        sound->PlayBackButton();
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ShowUIOverlayAndText(true);
    // Clears the stage whatever the three lists hold; they matter only to the base call.
    if (evolveController) evolveController->ClearCharacters();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
