#pragma once

#include <string_view>

#include "engine/Event.h"

namespace Kestrune {

// The player's navigation style: tap navigation ("standard") or the joystick style, kept in the plain
// store and announced on every set.
class SettingsController {
public:
    SettingsController() = delete;

    static constexpr std::string_view STANDARD_NAVIGATION_KEY = "standardNavigationActive";

    // True for tap navigation. An absent value is tap navigation, and the first read writes it.
    static bool StandardNavigationEnabled();
    // Raised even when the style does not change, so listeners can resync.
    static void ToggleStandardNavigation(bool enabled);
    // Carries true for tap navigation.
    static engine::Event<SettingsController, bool>& NavigationTypeChanged();
};

}  // namespace Kestrune
