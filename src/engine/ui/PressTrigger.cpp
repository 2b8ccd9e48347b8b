/*
 * Runs onPress on pointer down, or on a tap that had no press.
 */
#include "engine/ui/PressTrigger.h"

namespace engine::ui {

void PressTrigger::OnPress(bool pressed, const PointerEvent&) {
    if (pressed) onPress.Invoke();
}

void PressTrigger::OnTap(const PointerEvent& event) {
    if (!event.afterPress) onPress.Invoke();
}

}  // namespace engine::ui
