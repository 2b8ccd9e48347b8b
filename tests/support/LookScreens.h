#pragma once

#include <string>
#include <vector>

namespace test {

// From the Main screen to the habitat screen through the menu, as a player goes.
inline constexpr const char* OPEN_STABLES_SCRIPT =
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Stables\nwait 2\n";

// Where a line starting "scene: " begins, from `from` on ("cutscene: " lines are not one).
inline std::size_t FindSceneLine(const std::string& output, std::size_t from) {
    for (std::size_t at = output.find("scene: ", from); at != std::string::npos;
         at = output.find("scene: ", at + 1))
        if (at == 0 || output[at - 1] == '\n') return at;
    return std::string::npos;
}

// The screens the front end's `look` printed, in order: each from its "scene: " line to the next.
inline std::vector<std::string> LookScreens(const std::string& output) {
    std::vector<std::string> screens;
    for (std::size_t at = FindSceneLine(output, 0); at != std::string::npos;) {
        const std::size_t next = FindSceneLine(output, at + 1);
        screens.push_back(output.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

}  // namespace test
