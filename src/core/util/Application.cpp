/*
 * Keeps one replaceable quit handler and calls it on a quit request.
 */
#include "core/util/Application.h"

#include "engine/Log.h"

namespace Kestrune {

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void Application::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

void Application::Quit() {
    engine::Log::Info("Application quit requested");
    if (auto& handler = QuitHandler()) handler();
}

}  // namespace Kestrune
