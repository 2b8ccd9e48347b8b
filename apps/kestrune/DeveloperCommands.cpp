/*
 * Sets developer mode from the run's settings and gives the terminal a way to use the debug
 * console and a few keys. The mode is checked each time a line is described or typed, not at
 * installation, so the `console` command exists in every run and explains itself when the mode is
 * off. The console is looked up on each use too, because it lives in one scene only.
 */
#include "DeveloperCommands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

#include "FrontEnd.h"
#include "app/DebugConsole.h"
#include "core/util/DeveloperMode.h"
#include "core/util/FrameRateDisplayer.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/TextInput.h"

namespace kestrune_app {

namespace {

// The names are lower case because the `key` command lowers what was typed before it compares. The
// help and error texts are built from this table, so a new entry shows up in both.
constexpr std::array<std::pair<const char*, engine::ui::Key>, 3> KEY_NAMES{{
    {"space", engine::ui::Key::Space},
    {"escape", engine::ui::Key::Escape},
    {"f", engine::ui::Key::F},
}};

std::string KeyList() {
    std::string list;
    for (const auto& [name, key] : KEY_NAMES) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

}  // namespace

void InstallDeveloper(FrontEnd& frontEnd) {
    Kestrune::DeveloperMode::SetOn(frontEnd.Settings().developer);
    // The flag is static and would outlive this front end, so it is cleared at shutdown. Shutdown
    // steps run after the engine is gone, so the scene's own teardown still sees the mode as it
    // was.
    frontEnd.AddShutdownStep([] { Kestrune::DeveloperMode::SetOn(false); });
    frontEnd.AddLookSection([]() -> std::string {
        if (!Kestrune::DeveloperMode::IsOn()) return {};
        const Kestrune::DebugConsole* console = engine::Service<Kestrune::DebugConsole>::Find();
        if (!console) return "developer mode (the console is in the main scene)";
        std::string line =
            std::string("developer mode; console ") + (console->IsShown() ? "shown" : "hidden");
        const auto* frameRate = engine::Engine::Get().FindObjectOfType<Kestrune::FrameRateDisplayer>();
        if (frameRate && !frameRate->fps.empty()) line += "; " + frameRate->fps;
        char scale[32];
        // %g drops needless zeros: a scale of 1 prints as x1 and one of 0.5 as x0.5.
        std::snprintf(scale, sizeof scale, "; time x%g", engine::Time::TimeScale());
        return line + scale;
    });
    frontEnd.AddCommand(
        "console", "console TEXT", "type a line into the developer console (developer mode only)",
        [](const FrontEnd::Args& args, std::string& error) {
            if (!Kestrune::DeveloperMode::IsOn()) {
                error = "developer mode is off: the console exists only in a run started with --developer";
                return false;
            }
            Kestrune::DebugConsole* console = engine::Service<Kestrune::DebugConsole>::Find();
            if (!console || !console->textField) {
                error = "the developer console is in the main scene only";
                return false;
            }
            if (args.empty()) {
                error = "console needs the line to type, e.g. `console zukaddgold500`";
                return false;
            }
            // The words are typed as they are: a blank stays a blank, as it would on the device.
            std::string line;
            for (const auto& word : args) line += (line.empty() ? "" : " ") + word;
            // ToggleConsole() would hide a console that is already shown, so it is called only for
            // a hidden one.
            if (!console->IsShown()) console->ToggleConsole();
            console->textField->SetValue(line);
            console->textField->Submit();
            return true;
        });
    frontEnd.AddCommand("key", "key NAME", "press a key (" + KeyList() + ")",
                        [](const FrontEnd::Args& args, std::string& error) {
                            // No word, or more than one, leaves the name empty. That matches no
                            // entry and ends in the same error as an unknown key.
                            std::string name = args.size() == 1 ? args[0] : std::string();
                            // The parameter is unsigned because std::tolower is undefined for the
                            // negative values a plain char can hold.
                            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
                                return static_cast<char>(std::tolower(c));
                            });
                            for (const auto& [known, key] : KEY_NAMES) {
                                if (name != known) continue;
                                engine::ui::KeyInput::Press(key);
                                return true;
                            }
                            error = "key needs one key name: " + KeyList();
                            return false;
                        });
}

}  // namespace kestrune_app
