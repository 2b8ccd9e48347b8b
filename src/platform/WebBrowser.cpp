/*
 * Keeps each non-empty address it is asked to open in one process-wide list, oldest first and
 * repeats included, until ClearOpened empties it.
 */
#include "platform/WebBrowser.h"

#include "engine/Log.h"

namespace platform {

namespace {
std::vector<std::string>& OpenedList() {
    // Built on the first call, whichever method makes it.
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void WebBrowser::Open(std::string_view url) {
    if (url.empty()) {
        engine::Log::Warning("No web address is set for this link; nothing was opened");
        return;
    }
    OpenedList().emplace_back(url);
    engine::Log::Info("Opened in the browser: " + std::string(url));
}

const std::vector<std::string>& WebBrowser::Opened() {
    return OpenedList();
}

void WebBrowser::ClearOpened() {
    OpenedList().clear();
}

}  // namespace platform
