/*
 * Stores the navigation style as 1 or 0 and announces it through one shared event.
 */
#include "core/util/SettingsController.h"

#include "platform/PreferenceStores.h"

namespace Kestrune {

bool SettingsController::StandardNavigationEnabled() {
    auto& plain = platform::Prefs::Plain();
    // A stored value other than 1 reads as false.
    if (plain.HasKey(STANDARD_NAVIGATION_KEY)) return plain.GetInt(STANDARD_NAVIGATION_KEY) == 1;
    // Writes the default without raising the event.
    plain.SetInt(STANDARD_NAVIGATION_KEY, 1);
    return true;
}

void SettingsController::ToggleStandardNavigation(bool enabled) {
    // Stored before the event is raised, so a listener that reads the setting gets the new value.
    platform::Prefs::Plain().SetInt(STANDARD_NAVIGATION_KEY, enabled ? 1 : 0);
    auto& changed = NavigationTypeChanged();
    if (changed.HasSubscribers()) changed.Raise(enabled);
}

engine::Event<SettingsController, bool>& SettingsController::NavigationTypeChanged() {
    static engine::Event<SettingsController, bool> changed;
    return changed;
}

}  // namespace Kestrune
