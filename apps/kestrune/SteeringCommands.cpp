/*
 * Describes the on-screen joystick for `look` and moves a held finger in small steps. The look
 * section finds the joystick anew on each call, so it follows scene changes and adds nothing while
 * no joystick is shown. MoveHeldFinger works on the shared pointer state of PointerInput and
 * advances the front end itself, so the game has run on by the time it returns.
 */
#include "SteeringCommands.h"

#include <cstdio>

#include "FrontEnd.h"
#include "core/util/SettingsController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "world/JoyDragDrop.h"
#include "world/TouchJoystick.h"

namespace kestrune_app {

namespace {

// A returned joystick has its stick set, which lets DescribeJoystick read `stick->isHeld` without
// a test of its own.
const Kestrune::CharacterControl::TouchJoystick* ShownJoystick(engine::Engine& engine) {
    for (auto* joystick : engine.FindObjectsOfType<Kestrune::CharacterControl::TouchJoystick>())
        if (joystick->IsActiveAndEnabled() && joystick->stick) return joystick;
    return nullptr;
}

std::string DescribeJoystick(engine::Engine& engine) {
    const auto* joystick = ShownJoystick(engine);
    if (!joystick) return {};
    const engine::Vector3 centre = joystick->OwnerTransform().Position();
    const engine::Vector3 axis = joystick->GetAxis();
    char text[200];
    std::snprintf(text, sizeof text,
                  "joystick at %.0f %.0f (reach %.0f) reads (%.2f, %.2f)%s: `press %.0f %.0f`, `drag X Y`, "
                  "`release`\n",
                  centre.x, centre.y, joystick->range, axis.x, axis.y,
                  joystick->stick->isHeld ? ", held" : "", centre.x, centre.y);
    return text;
}

}  // namespace

void MoveHeldFinger(FrontEnd& frontEnd, engine::Vector2 to, int steps) {
    const engine::Vector2 from = engine::ui::PointerInput::Position();
    // Each point is worked out from the fixed start, so rounding does not add up: from x 100 to
    // 200 in 4 steps gives 125, 150, 175, 200. The frame after each move lets the game see that
    // position. With zero steps nothing moves.
    for (int step = 1; step <= steps; ++step) {
        engine::ui::PointerInput::MoveTo(from + (to - from) * (static_cast<float>(step) / steps));
        frontEnd.StepFor(frontEnd.FixedStep());
    }
}

std::string JoystickStyleTouchNote() {
    if (Kestrune::SettingsController::StandardNavigationEnabled()) return {};
    return "joystick style: a tap does not walk the wolf; `press X Y` sends it there and steers while "
           "held (`release` lets go), or use the joystick\n";
}

void InstallSteering(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeJoystick(frontEnd.Engine()); });
}

}  // namespace kestrune_app
