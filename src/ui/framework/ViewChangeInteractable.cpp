/*
 * Asks the main-scene UI manager for the configured screen; with no manager registered, the
 * interaction does nothing.
 */
#include "ui/framework/ViewChangeInteractable.h"

#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void ViewChangeInteractable::OnInteraction() {
    if (auto* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(viewToChangeTo, false);
}

}  // namespace Kestrune
