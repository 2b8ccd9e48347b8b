/*
 * Connects the game's interface to the front end: the current view and the rendered screen go into
 * `look`, two busy checks report movement that has not settled, and `tap` presses a widget by its
 * path. Before pressing, `tap` looks for a full-screen cover and then for a tutorial gate, and
 * either one stops the command with an explanation. The paths it accepts are written in the form
 * that the rendered screen lists.
 */
#include "UICommands.h"

#include <optional>
#include <string>
#include <utility>

#include "FrontEnd.h"
#include "TutorialCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RenderText.h"
#include "engine/ui/UIInput.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/BarDisplay.h"

namespace kestrune_app {

namespace {

// Paths may hold blanks ("UI Root/Shop"), so the words are joined back.
std::string JoinWords(const FrontEnd::Args& args) {
    // {"UI", "Root/Shop"} becomes "UI Root/Shop". No words give an empty string, which `tap` uses
    // to detect a missing path.
    std::string joined;
    for (const auto& word : args) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

// A widget's path as `tap` takes it: below the UI root.
std::string TapPathOf(const engine::GameObject& object) {
    // Cuts off the root, so the cover named in an error can be typed into `tap` as it stands.
    const std::string path = object.Path();
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void InstallUI(FrontEnd& frontEnd) {
    frontEnd.AddLookField("view", []() -> std::optional<std::string> {
        auto* manager = engine::Service<Kestrune::MainSceneUIManager>::Find();
        // The manager exists only in some scenes and may have no view yet; in both cases the field
        // is left out.
        if (!manager || !manager->CurrentViewName()) return std::nullopt;
        return std::string(Kestrune::ViewNamesText(*manager->CurrentViewName()));
    });
    frontEnd.AddBusyCheck([] {
        const Kestrune::UIFramework* framework = engine::Service<Kestrune::UIFramework>::Find();
        // Without a framework there are no walks to wait for, so the check reports idle.
        return framework && framework->WalksRunning();
    });
    // A bar gliding to its value shows numbers on their way (11/300 on its way to 50/300).
    frontEnd.AddBusyCheck([&frontEnd] {
        // Hidden bars are ignored, because one that stays marked as updating while inactive would
        // otherwise keep the front end busy.
        for (const Kestrune::BarDisplay* bar : frontEnd.Engine().FindObjectsOfType<Kestrune::BarDisplay>())
            if (bar->Updating && bar->Owner().ActiveInHierarchy()) return true;
        return false;
    });
    frontEnd.AddLookSection([] {
        engine::ui::RenderTextOptions options;
        options.showPaths = true;
        options.showNames = true;
        return engine::ui::RenderText(options);
    });
    frontEnd.AddCommand("tap", "tap PATH", "press the widget at PATH (as `look` lists it)",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            const std::string path = JoinWords(args);
                            if (path.empty()) {
                                error = "tap needs the path of a widget, e.g. `tap Dialog/Button1`";
                                return false;
                            }
                            // A finger cannot reach a widget under a full-screen catcher; neither may a tap.
                            const engine::GameObject* target = engine::ui::UIInput::Find(path);
                            // The cover is asked about first, so a held-back button beneath a
                            // catcher is reported as covered. A path that finds no widget skips
                            // this check and the next, and is left for TapPath to refuse.
                            if (const engine::GameObject* cover =
                                    target ? engine::ui::UIInput::FullScreenCover(*target) : nullptr) {
                                error = path + " is covered by " + TapPathOf(*cover) +
                                        ", which takes every touch on the screen; tap that instead";
                                return false;
                            }
                            if (target) {
                                // An empty answer means that no gate holds the widget or a button
                                // around it.
                                std::string held = HeldBackByTutorial(frontEnd.Engine(), *target);
                                if (!held.empty()) {
                                    error = std::move(held);
                                    return false;
                                }
                            }
                            // This is the actual press; everything before it only decides whether
                            // it may happen.
                            if (!engine::ui::UIInput::TapPath(path)) {
                                error = "nothing took the tap at " + path + " (see `log`)";
                                return false;
                            }
                            return true;
                        });
}

}  // namespace kestrune_app
