#pragma once

#include <string_view>

#include "engine/Event.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

// Stand-in: the navigation style of the settings (tap navigation, or the joystick style).
class SettingsController {
public:
    static constexpr std::string_view STANDARD_NAVIGATION_KEY = "standardNavigationActive";

    // True for tap navigation; an absent value is written as tap navigation.
    static bool StandardNavigationEnabled() {
        auto& plain = platform::Prefs::Plain();
        if (plain.HasKey(STANDARD_NAVIGATION_KEY)) return plain.GetInt(STANDARD_NAVIGATION_KEY) == 1;
        plain.SetInt(STANDARD_NAVIGATION_KEY, 1);
        return true;
    }
    // Raised even when the style does not change.
    static void ToggleStandardNavigation(bool enabled) {
        platform::Prefs::Plain().SetInt(STANDARD_NAVIGATION_KEY, enabled ? 1 : 0);
        NavigationTypeChanged().Raise(enabled);
    }
    static engine::Event<bool>& NavigationTypeChanged() {
        static engine::Event<bool> changed;
        return changed;
    }
};

}  // namespace Kestrune
