/*
 * Hands the habitat info to the manager after the base Show; a manager of another type or unset
 * info skips it.
 */
#include "habitats/CharacterTransformationView.h"

#include "habitats/CharacterTransformationManager.h"

namespace Kestrune {

void CharacterTransformationView::Show() {
    TransformationView::Show();
    auto* manager = dynamic_cast<CharacterTransformationManager*>(transformationManager.Get());
    if (manager && currentWolfHabitatInfo) manager->SetUpCharacterTransformation(*currentWolfHabitatInfo);
}

}  // namespace Kestrune
