/*
 * Turns the `back` command into an Escape key press for the game, and routes the game's own
 * request to quit into the front end's `quit` command.
 */
#include "BackKeyCommand.h"

#include "FrontEnd.h"
#include "core/util/Application.h"
#include "engine/ui/KeyInput.h"

namespace kestrune_app {

void InstallBackKey(FrontEnd& frontEnd) {
    Kestrune::Application::SetQuitHandler([&frontEnd] { frontEnd.Execute("quit"); });
    // The handler holds a reference to frontEnd, so it is taken away at shutdown and cannot be
    // called later.
    frontEnd.AddShutdownStep([] { Kestrune::Application::SetQuitHandler(nullptr); });
    frontEnd.AddCommand("back", "back",
                        "press the device's back key (closes what is open, or leaves the game)",
                        [](const FrontEnd::Args& args, std::string& error) {
                            if (!args.empty()) {
                                error = "back takes no arguments";
                                return false;
                            }
                            engine::ui::KeyInput::Press(engine::ui::Key::Escape);
                            return true;
                        });
}

}  // namespace kestrune_app
