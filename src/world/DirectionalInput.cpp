/*
 * Turns the joystick's deflection into move orders for the player's wolf, frame by frame. Events
 * keep two references current: the wolf comes from the spawner, and the follow camera is set when
 * the own wolf is viewed and cleared when the main view shows. Whether that camera is set chooses
 * how TargetFor reads the axis. pressingInput separates the first deflected frame from the later
 * ones, so the camera hand-over is done once per press and Released runs once at its end.
 */
#include "world/DirectionalInput.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locomotion/AnimalMovement.h"
#include "ui/framework/UIView.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "world/FollowView.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/HorseFreeLookCam.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"
#include "world/TouchJoystick.h"

namespace Kestrune {

using engine::Vector3;
namespace math = engine::math;

void DirectionalInput::OnBegin() {
    engine::Engine& engine = engine::Engine::Get();
    if (!movementPanel) movementPanel = engine.FindObjectOfType<HorseAnimatorUIParent>(true);
    if (!mainViewNav) mainViewNav = engine.FindObjectOfType<MainViewNavigator>(true);
    if (PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find()) {
        playerSpawned_ =
            spawner->PlayerSpawned.Subscribe([this](engine::Transform& body) { AssignAnimalMovement(body); });
        // A wolf spawned before the subscription raises no event here, so the body already present
        // is taken directly.
        if (engine::GameObject* body = spawner->PlayerHorse()) AssignAnimalMovement(body->transform);
    }
    if (FollowView* view = followView.Get())
        followViewShown_ = view->FollowViewShown.Subscribe(
            [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); });
    if (UIView* view = mainView.Get())
        mainViewShown_ = view->OnViewShown.Subscribe([this] { freeLookCam.Reset(); });
}

void DirectionalInput::OnDestroy() {
    playerSpawned_.Disconnect();
    followViewShown_.Disconnect();
    mainViewShown_.Disconnect();
}

void DirectionalInput::AssignAnimalMovement(engine::Transform& body) {
    animalMovement = body.Owner().GetComponent<AnimalMovement>();
}

void DirectionalInput::OnFollowViewShown(const FollowViewEventArgs& args) {
    if (!args.IsPlayerHorse) return;
    freeLookCam = dynamic_cast<HorseFreeLookCam*>(args.FollowCam.Get());
    if (HorseFreeLookCam* cam = freeLookCam.Get()) cam->RotateToBehindHorse();
}

Vector3 DirectionalInput::TargetFor(const Vector3& axis) const {
    const AnimalMovement* wolf = animalMovement.Get();
    if (!wolf) return {0, 0, 0};
    const engine::Transform& body = wolf->OwnerTransform();
    Vector3 v(axis.x, 0, axis.y);
    if (freeLookCam) {
        // Sideways input is cut to a tenth before the vector is normalized, so any forward part
        // dominates: the axis (1, 1) becomes (0.1, 0, 1) and ends about 0.4 to the side and 3.98
        // ahead. The axis (1, 0) still normalizes to a full 4 units sideways.
        v.x = std::clamp(FOLLOW_VIEW_SIDEWAYS * v.x, -FOLLOW_VIEW_SIDEWAYS, FOLLOW_VIEW_SIDEWAYS);
        // The axis must not be zero, since a zero vector has no direction to normalize; OnFrame
        // returns before calling in that case.
        return body.Position() + body.Rotation() * glm::normalize(v) * TARGET_DISTANCE;
    }
    // The length is kept here, so a deflection of 0.5 aims 2 units away, where the follow view
    // aims 4 whatever the deflection.
    return body.Position() + math::Euler({0, MAIN_VIEW_TURN, 0}) * v * TARGET_DISTANCE;
}

void DirectionalInput::OnFrame() {
    const CharacterControl::TouchJoystick* joystick = touchJoystick.Get();
    const Vector3 axis = joystick && joystick->IsActiveAndEnabled() ? joystick->GetAxis() : Vector3(0, 0, 0);
    AnimalMovement* wolf = animalMovement.Get();
    if (!wolf) {
        pressingInput = false;
        return;
    }
    // An inactive or absent joystick also reads as zero, so switching it off during a press ends
    // the press like letting go.
    if (axis.x == 0 && axis.y == 0) {
        if (pressingInput) Released(*wolf);
        return;
    }
    HorseFreeLookCam* cam = freeLookCam.Get();
    if (!pressingInput) {
        if (cam) {
            wolf->StopMoving();
            cam->allowInput = false;
        } else if (MainViewNavigator* navigator = mainViewNav.Get()) {
            navigator->FollowHorse();
        }
        pressingInput = true;
    }
    // Set again on each deflected frame, so a speed chosen elsewhere during the press does not
    // last in the follow view.
    if (cam) wolf->SetTopSpeed(FOLLOW_VIEW_TOP_SPEED);
    wolf->MoveToPosition(TargetFor(axis));
}

void DirectionalInput::Released(AnimalMovement& wolf) {
    if (HorseFreeLookCam* cam = freeLookCam.Get()) cam->allowInput = true;
    wolf.StopMoving();
    pressingInput = false;
    // The speed the movement panel shows, not a fixed run.
    if (HorseAnimatorUIParent* panel = movementPanel.Get())
        panel->ResetMovementSpeed();
    else
        wolf.SetTopSpeed(AnimalMovement::RUN_TOP_SPEED);
}

}  // namespace Kestrune
