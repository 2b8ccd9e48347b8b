#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The system browser. This machine has none: an opened address is logged and kept, so the front end
// and the tests can tell what a player would have been shown.
class WebBrowser {
public:
    WebBrowser() = delete;

    // An empty address is refused (logged).
    static void Open(std::string_view url);
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

}  // namespace platform
