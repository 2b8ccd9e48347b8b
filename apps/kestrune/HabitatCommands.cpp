/*
 * Adds the `view`, `type` and `drag` commands to the front end. The handlers check their arguments
 * first, put a message in `error` when they refuse them, and return whether the command worked.
 * `drag` tries its paths in a fixed order: a finger already held down, then a widget under the
 * start point, then the first enabled touch camera. The camera path steps the game itself between
 * moves, so the drag has played out in game time when the command returns.
 */
#include "HabitatCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "FrontEnd.h"
#include "SteeringCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/TouchCamera.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"

namespace kestrune_app {

namespace {

// Number of moves a drag is split into, shared by the held finger, the widget drag and the camera
// drag.
constexpr int DRAG_STEPS = 5;

// Scans the enum in index order and compares the whole text, case included, so `habitat` does not
// match `Habitat`. An unknown name gives nullopt, which `view` turns into the list of valid names.
std::optional<Kestrune::ViewNames> ViewByName(const std::string& name) {
    for (int i = 0; i < Kestrune::VIEW_NAMES_COUNT; ++i) {
        // The conversion result is dereferenced unchecked, which relies on every index below
        // VIEW_NAMES_COUNT being a valid view.
        const auto view = *Kestrune::ToViewNames(i);
        if (Kestrune::ViewNamesText(view) == name) return view;
    }
    return std::nullopt;
}

// "Main, Habitat, ...": every screen `view` takes.
std::string ViewNameList() {
    std::string list;
    for (int i = 0; i < Kestrune::VIEW_NAMES_COUNT; ++i) {
        if (!list.empty()) list += ", ";
        list += Kestrune::ViewNamesText(*Kestrune::ToViewNames(i));
    }
    return list;
}

// Returns the first enabled camera in the engine's search order, or null when there is none or all
// are disabled.
engine::TouchCamera* EnabledTouchCamera(engine::Engine& engine) {
    for (engine::TouchCamera* camera : engine.FindObjectsOfType<engine::TouchCamera>()) {
        if (camera->Enabled()) return camera;
    }
    return nullptr;
}

}  // namespace

void InstallHabitatCommands(FrontEnd& frontEnd) {
    frontEnd.AddCommand("view", "view NAME", "switch to a main-scene screen (Main, Habitat, ...)",
                        [](const FrontEnd::Args& args, std::string& error) {
                            auto* manager = engine::Service<Kestrune::MainSceneUIManager>::Find();
                            // A wrong argument count also ends as an empty view, so both mistakes
                            // share the error branch below, and args[0] is read only when it
                            // exists.
                            const auto view = args.size() == 1 ? ViewByName(args[0]) : std::nullopt;
                            // The name is tested before the manager, so a mistyped name lists the
                            // screens even in a scene that has none.
                            if (!view) {
                                error = (args.size() == 1 ? "there is no screen '" + args[0] + "'; "
                                                          : std::string("view needs one screen name; ")) +
                                        "the screens are " + ViewNameList();
                                return false;
                            }
                            if (!manager) {
                                error = "there are no screens in this scene";
                                return false;
                            }
                            manager->ChangeView(*view);
                            return true;
                        });
    frontEnd.AddCommand(
        "type", "type PATH TEXT", "enter TEXT into the input at PATH",
        [](const FrontEnd::Args& args, std::string& error) {
            if (args.size() < 2) {
                error =
                    "type needs a path and a text, e.g. `type Screens/Habitat/HabitatUI/Wolf/Name Shadow`";
                return false;
            }
            std::string text;
            // Joins the remaining arguments with single blanks, so a text of several words needs
            // no quoting: `type PATH Grey Shadow` enters "Grey Shadow".
            for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
            if (!engine::ui::UIInput::Type(args[0], text)) {
                error = "no input took the text at " + args[0];
                return false;
            }
            return true;
        });
    frontEnd.AddCommand("drag", "drag X1 Y1 X2 Y2 | drag X Y",
                        "drag from one screen point to another (a widget, else the camera); with a "
                        "finger down (`press`), move that finger to X Y",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            std::optional<float> v[4];
                            // Arguments that are absent leave their slots empty, so the tests
                            // below can check count and validity together before any slot is
                            // dereferenced.
                            for (std::size_t i = 0; i < 4 && i < args.size(); ++i)
                                v[i] = ParseNumber(args[i]);
                            // A held finger comes first: while it is down only the two-number form
                            // is accepted, because the drag already has its start point.
                            if (engine::ui::PointerInput::Held()) {
                                if (args.size() != 2 || !v[0] || !v[1]) {
                                    error = "a finger is down: `drag X Y` moves it, `release` lifts it";
                                    return false;
                                }
                                MoveHeldFinger(frontEnd, {*v[0], *v[1]}, DRAG_STEPS);
                                return true;
                            }
                            if (args.size() != 4 || !v[0] || !v[1] || !v[2] || !v[3]) {
                                error = "drag needs two screen points, e.g. `drag 900 360 300 360`";
                                return false;
                            }
                            const engine::Vector2 from(*v[0], *v[1]);
                            const engine::Vector2 to(*v[2], *v[3]);
                            // Only the start point decides between widget and camera. A drag that
                            // begins on a widget stays with it even if it ends over the open
                            // world.
                            if (engine::ui::UIInput::HitTest(from))
                                return engine::ui::UIInput::Drag(from, to, DRAG_STEPS);
                            engine::TouchCamera* camera = EnabledTouchCamera(frontEnd.Engine());
                            if (!camera) {
                                error = "nothing to drag at that point";
                                return false;
                            }
                            // The camera needs the start point before the first DragTo, and
                            // EndDrag after the last one to close the gesture.
                            camera->BeginDrag(from);
                            for (int step = 1; step <= DRAG_STEPS; ++step) {
                                // Interpolates from the start, not from the previous point, so
                                // rounding does not build up. Dragging from x 900 to x 300 visits
                                // 780, 660, 540, 420 and 300, the last being the exact target.
                                camera->DragTo(from + (to - from) * (static_cast<float>(step) / DRAG_STEPS));
                                // Runs one fixed step of the game after each move, so the movement
                                // is spread over five steps and not delivered in one instant.
                                frontEnd.StepFor(frontEnd.FixedStep());
                            }
                            camera->EndDrag();
                            return true;
                        });
}

}  // namespace kestrune_app
