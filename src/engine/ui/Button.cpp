/*
 * Passes taps to the click list while button and component are enabled.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (!isEnabled_ || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnTap(const PointerEvent&) {
    Click();
}

}  // namespace engine::ui
