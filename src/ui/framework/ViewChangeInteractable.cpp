#include "ui/framework/ViewChangeInteractable.h"

#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void ViewChangeInteractable::OnInteraction() {
    if (auto* manager = MainSceneUIManager::Instance()) manager->ChangeView(viewToChangeTo, false);
}

}  // namespace Kestrune
