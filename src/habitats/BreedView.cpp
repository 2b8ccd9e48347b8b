/*
 * Switches the surroundings of the breeding screen along with it: movement sounds and the main
 * overlay go off on entry and come back on leaving. Each service is looked up per call and skipped
 * if absent.
 */
#include "habitats/BreedView.h"

#include "core/sound/SoundManager.h"
#include "habitats/BreedController.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void BreedView::Show() {
    SoundManager* sound = engine::Service<SoundManager>::Find();
    if (sound) {
        sound->PlayForwardButton();
        sound->AllowMovementSounds(false);
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ShowUIOverlayAndText(false);
    // Requested on every entry, before the base class shows the view, so a child bred earlier gets
    // its body back.
    if (breedController) breedController->ShowPendingChild();
    UIView::Show();
}

void BreedView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                     const Objects& objectsToShowToIgnore) {
    SoundManager* sound = engine::Service<SoundManager>::Find();
    if (sound) {
        sound->AllowMovementSounds(true);
        sound->PlayBackButton();
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ShowUIOverlayAndText(true);
    if (breedController) {
        breedController->ClearLeftChar();
        breedController->ClearRightChar();
        breedController->ClearBreedParticles();
    }
    // The ignore lists are not used here but must reach the base class, which does the hiding.
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
