/*
 * Tells where the player's wolf is and what it does, and lets `touch` tap a screen pixel.
 * DescribeHit repeats the world raycast for a point, with the settings of whichever component
 * takes the world's taps, so that the command can name what was touched. The tap itself goes
 * through UIInput, and the tutorial and steering helpers supply the answer for an untaken touch
 * and the note on joystick style. Objects are looked up on each call, so the text follows scene
 * changes.
 */
#include "WorldCommands.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "FrontEnd.h"
#include "ScreenPoint.h"
#include "SteeringCommands.h"
#include "TutorialCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovement.h"
#include "scenes/WorldScene.h"
#include "world/HorseFreeLookCam.h"
#include "world/MainViewNavigator.h"

namespace kestrune_app {

namespace {

std::string Point(const engine::Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

const char* StateText(Kestrune::AnimalMovement::MovementState state) {
    switch (state) {
        case Kestrune::AnimalMovement::MovementState::IDLE:
            return "IDLE";
        case Kestrune::AnimalMovement::MovementState::MOVING:
            return "MOVING";
        case Kestrune::AnimalMovement::MovementState::JUMPING:
            return "JUMPING";
        case Kestrune::AnimalMovement::MovementState::STATIONARY_ANIM:
            return "STATIONARY_ANIM";
    }
    // Reached only by a value outside the four states, since each of them returns above.
    return "?";
}

// May be null: there may be no current engine, or a scene without a navigator. Both callers test
// for it.
Kestrune::MainViewNavigator* Navigator() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->FindObjectOfType<Kestrune::MainViewNavigator>() : nullptr;
}

// What the world shows under a screen point, for the player to see where the tap went.
std::string DescribeHit(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* navigator = Navigator();
    // Starts from the navigator's own layers and reach, so the description sees what its raycast
    // would. Without a navigator the engine's default layers are used.
    int mask = navigator ? navigator->raycastLayerMask : engine::Physics::kDefaultRaycastLayers;
    float reach = Kestrune::MainViewNavigator::MAX_RAYCAST_DIST;
    // While the follow camera takes the world's taps, the tap goes through it.
    if (engine::GameObject* receiver = engine::ui::UIInput::FallThrough())
        if (const auto* follow = receiver->GetComponent<Kestrune::HorseFreeLookCam>()) {
            // Camera, mask and reach are replaced together, because a mix of the two components'
            // settings would describe a ray that neither of them casts. The camera taken here can
            // be null, so the test for it comes afterwards.
            camera = follow->RayCamera();
            mask = follow->layerMask;
            reach = Kestrune::HorseFreeLookCam::MAX_RAYCAST_DIST;
        }
    if (!camera) return "no camera looks at the world";
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screen), reach, mask, true);
    if (!hit || !hit->gameObject) return "nothing of the world there";
    return "'" + hit->gameObject->Name() + "' at " + Point(hit->point);
}

}  // namespace

std::string DescribePlayerWolf() {
    const auto* navigator = Navigator();
    const Kestrune::AnimalMovement* wolf = navigator ? navigator->PlayerHorse() : nullptr;
    // An empty string adds nothing to `look` in scenes without the wolf.
    if (!wolf) return {};
    std::string text =
        "wolf: " + Point(wolf->OwnerTransform().Position()) + " " + StateText(wolf->CurrentState());
    const engine::NavMeshAgent* agent = wolf->NavAgent();
    // The destination is printed only while the wolf is moving along a path; an idle wolf, or one
    // without an agent, gets position and state alone.
    if (wolf->CurrentState() == Kestrune::AnimalMovement::MovementState::MOVING && agent &&
        agent->HasPath()) {
        char speed[32];
        // Gives the speed two decimals like the coordinates, so 3.5 is shown as "3.50".
        std::snprintf(speed, sizeof speed, "%.2f", wolf->GetSpeed());
        text += " to " + Point(agent->Destination()) + " at " + speed;
    }
    return text + "\n";
}

void InstallWorld(FrontEnd& frontEnd) {
    // The walkable world is editor data the main scene cannot do without.
    if (!Kestrune::MainWorldGeometry())
        frontEnd.StopStart("the world in assets/world/MainScene.json could not be read (see the log)");
    frontEnd.AddLookSection(DescribePlayerWolf);
    frontEnd.AddCommand("touch", "touch X Y",
                        "tap the screen at pixel X, Y from the lower left (the world where no widget is)",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            // The error string is handed on, so the parser can explain a bad point
                            // itself; the sample is its example of correct input.
                            const auto parsed = ParseScreenPoint(args, "touch 640 360", error);
                            if (!parsed) return false;
                            const engine::Vector2 point = *parsed;
                            // What lies under the point is worked out before the tap, because the
                            // tap may close, move or remove it.
                            const bool onWidget = engine::ui::UIInput::HitTest(point) != nullptr;
                            const std::string where = onWidget ? "a widget" : DescribeHit(point);
                            if (!engine::ui::UIInput::TapPoint(point)) {
                                // A touch that nothing takes can still be what the tutorial step
                                // is waiting for, so that case counts as success. The error below
                                // is for the remaining ones.
                                if (TutorialWaitsForTouch(frontEnd.Engine())) {
                                    frontEnd.Out() << "touched the screen: the tutorial goes on\n";
                                    return true;
                                }
                                error = "nothing took the touch at " + args[0] + " " + args[1];
                                return false;
                            }
                            frontEnd.Out() << "touched " << where << "\n";
                            // The note concerns touches of the world, so it is left out after a
                            // widget. In tap navigation it is empty and prints nothing.
                            if (!onWidget) frontEnd.Out() << JoystickStyleTouchNote();
                            return true;
                        });
}

}  // namespace kestrune_app
