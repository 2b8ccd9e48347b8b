#pragma once

namespace Kestrune {

// Whether this run is a developer's (`kestrune --developer`). Off for players and never saved: the
// console, the key cheats and the debug aids ask it before they do anything.
class DeveloperMode {
public:
    DeveloperMode() = delete;

    static bool IsOn();
    static void SetOn(bool on);
};

}  // namespace Kestrune
