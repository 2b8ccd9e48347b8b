/*
 * Asks the UI manager for the chosen view, and does nothing when no manager exists.
 */
#include "ui/ViewChangeInteractable.h"

#include "ui/MainSceneUIManager.h"

namespace Kestrune {

void ViewChangeInteractable::OnInteraction() {
    if (auto* manager = MainSceneUIManager::Instance()) manager->ChangeView(viewToChangeTo, false);
}

}  // namespace Kestrune
