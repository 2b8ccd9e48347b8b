/*
 * Writes a point count into the localized label on the same object, and passes that object to the
 * UI framework to be moved in or out.
 */
#include "wolves/levels/LoyaltyPointLabel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void LoyaltyPointLabel::SetLoyaltyPoints(int points) {
    // Looked up on first use and again while the reference is empty, so this call needs no
    // creation step before it.
    if (!dynamicLocalizeUILabel) dynamicLocalizeUILabel = Owner().GetComponent<DynamicLocalizedUILabel>();
    DynamicLocalizedUILabel* label = dynamicLocalizeUILabel.Get();
    if (!label) {
        engine::Log::Error("LoyaltyPointLabel on '" + Owner().Path() + "' has no localized label");
        return;
    }
    label->SetTextFromTerm(engine::i18n::NamedParameter{"POINTS", std::to_string(points)}, "SetVIPPoints");
}

void LoyaltyPointLabel::Show() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(&Owner());
}

void LoyaltyPointLabel::Hide() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOut(&Owner());
}

}  // namespace Kestrune
