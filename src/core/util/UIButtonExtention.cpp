#include "core/util/UIButtonExtention.h"

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"

namespace Kestrune {

void UIButtonExtention::ToggleClickability(engine::ui::Button* uiButton, bool clickable) {
    if (!uiButton) return;
    if (auto* collider = uiButton->Owner().GetComponent<engine::ui::BoxCollider>())
        collider->SetEnabled(clickable);
}

}  // namespace Kestrune
