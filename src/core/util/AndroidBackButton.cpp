/*
 * Enters its object's button in the back-key manager's static list on creation, and fires that
 * button's click event when the manager asks.
 */
#include "core/util/AndroidBackButton.h"

#include "core/util/AndroidBackEventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Kestrune {

void AndroidBackButton::OnCreate() {
    AndroidBackEventManager::AddBackButton(this);
}

engine::ui::Button* AndroidBackButton::button() {
    if (!_button) _button = Owner().GetComponent<engine::ui::Button>();
    return _button.Get();
}

void AndroidBackButton::TriggerButton() {
    if (auto* uiButton = button()) uiButton->onClick.Invoke();
}

}  // namespace Kestrune
