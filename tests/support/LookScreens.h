#pragma once

#include <string>
#include <vector>

namespace test {

// From the Main screen to the habitat screen through the menu, as a player goes.
inline constexpr const char* OPEN_STABLES_SCRIPT =
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Stables\nwait 2\n";

// The screens the front end's `look` printed, in order: each from its "scene: " line to the next.
inline std::vector<std::string> LookScreens(const std::string& output) {
    std::vector<std::string> screens;
    for (std::size_t at = output.find("scene: "); at != std::string::npos;) {
        const std::size_t next = output.find("scene: ", at + 1);
        screens.push_back(output.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

}  // namespace test
