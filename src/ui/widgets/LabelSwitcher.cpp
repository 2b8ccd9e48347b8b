/*
 * Keeps an on/off state and writes the matching term to the label; both SwitchLabel overloads end
 * in UpdateText.
 */
#include "ui/widgets/LabelSwitcher.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void LabelSwitcher::UpdateText() {
    if (!lookedUp_) {
        // Set before the search, so a missing label is logged once and not searched for again on
        // later switches.
        lookedUp_ = true;
        label_ = Owner().GetComponent<DynamicLocalizedUILabel>();
        if (!label_)
            engine::Log::Error("LabelSwitcher on '" + Owner().Path() + "' has no DynamicLocalizedUILabel");
    }
    if (DynamicLocalizedUILabel* label = label_.Get())
        label->SetTextFromTerm(switched ? switchedOnLabel : switchedOffLabel);
}

void LabelSwitcher::SwitchLabel() {
    SwitchLabel(!switched);
}

void LabelSwitcher::SwitchLabel(bool value) {
    switched = value;
    UpdateText();
}

}  // namespace Kestrune
