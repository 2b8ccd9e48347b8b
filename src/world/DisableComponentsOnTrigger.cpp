/*
 * Watches the pointer each frame: a press over an object with a Widget switches the listed
 * components off, and the next release switches them on. behavioursDisabled ties the two together,
 * so a release after a press elsewhere changes nothing.
 */
#include "world/DisableComponentsOnTrigger.h"

#include "engine/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

namespace Kestrune {

void DisableComponentsOnTrigger::OnFrame() {
    using engine::ui::PointerInput;
    if (PointerInput::WentDown()) {
        const engine::GameObject* hovered = engine::ui::UIInput::HitTest(PointerInput::Position());
        if (hovered && hovered->GetComponent<engine::ui::Widget>()) {
            SetListed(false);
            behavioursDisabled = true;
        }
    }
    // Checked after the press, so a press and release in the same frame leave the components
    // enabled.
    if (PointerInput::WentUp() && behavioursDisabled) {
        SetListed(true);
        behavioursDisabled = false;
    }
}

void DisableComponentsOnTrigger::SetListed(bool enabled) {
    for (const auto& listed : behavioursToDisable)
        if (engine::Component* component = listed.Get()) component->SetEnabled(enabled);
}

}  // namespace Kestrune
