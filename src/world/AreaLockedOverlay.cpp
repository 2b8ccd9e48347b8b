/*
 * Fills the overlay's labels from the values it is given and removes the parts that are not
 * wanted; a label or button that is not set is skipped.
 */
#include "world/AreaLockedOverlay.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void AreaLockedOverlay::SetLabels(std::string_view nameTerm, int level, int cost,
                                  bool dontDestroyUnlockButton) {
    if (auto* name = areaNameLabel.Get()) name->SetTextFromTerm(nameTerm);
    if (auto* levelLabel = levelUnlockedLabel.Get()) levelLabel->SetText(std::to_string(level));
    if (auto* costLabel = areaUnlockCostLabel.Get()) costLabel->SetText(std::to_string(cost));
    // Destroys the button's whole object, not just the component, so nothing of it stays on
    // screen.
    if (!dontDestroyUnlockButton)
        if (auto* button = unlockButton.Get()) engine::Destroy(&button->Owner());
}

void AreaLockedOverlay::Destroy() {
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
