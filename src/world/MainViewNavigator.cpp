/*
 * Moves the camera rig in the late frame, either gliding to a requested target or following the
 * player's horse, and turns pointer input into interactions and walk orders. OnBegin has to
 * measure cameraOffset first, since both motions add it to the point they show. A glide takes
 * precedence over following; arrival or a drag ends it, and a walk order or FollowHorse turns
 * following back on. Pointer events store the finger's state, which OnLateFrame reads to keep
 * steering while a joystick-style press is held.
 */
#include "world/MainViewNavigator.h"

#include "core/effects/EffectsUtiliity.h"
#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/SettingsController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovement.h"
#include "ui/framework/MainViewInteractable.h"
#include "world/TapMarker.h"

namespace Kestrune {

namespace {

using engine::Vector3;
namespace math = engine::math;

constexpr float LEAD_SPEED = 10;
constexpr float LEAD_RATE = 3;
constexpr float MARKER_LIFT = 0.5f;

// A disabled component is passed over, so its object is treated like plain ground. With several
// active ones, the first in component order wins.
MainViewInteractable* InteractableOn(engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled())
            if (auto* interactable = dynamic_cast<MainViewInteractable*>(component.get()))
                return interactable;
    return nullptr;
}

}  // namespace

AnimalMovement* MainViewNavigator::PlayerHorse() const {
    return playerHorse.Get();
}

void MainViewNavigator::SetPlayerHorse(AnimalMovement* horse) {
    playerHorse = horse;
}

bool MainViewNavigator::JoystickStyle() {
    return !SettingsController::StandardNavigationEnabled();
}

void MainViewNavigator::OnDestroy() {
    engine::Service<MainViewNavigator>::Unregister(this);
}

void MainViewNavigator::OnBegin() {
    groundPlane = engine::Plane(Vector3(0, 1, 0), Vector3(0, 0, 0));
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
        // The offset runs from the ground point at the screen centre to the rig. With the rig at
        // (0, 10, -10) and the centre ray meeting the ground at the origin, a target at (5, 0, 5)
        // puts the rig at (5, 10, -5).
        if (const auto distance = groundPlane.Raycast(ray))
            cameraOffset = OwnerTransform().Position() - ray.GetPoint(*distance);
        else
            engine::Log::Warning(
                "The main camera does not look at the ground; the view follows without an offset");
    } else {
        engine::Log::Warning("The main view navigator found no main camera");
    }
    mtCamera = Owner().GetComponent<engine::TouchCamera>();
    engine::ui::UIInput::SetFallThrough(&Owner());
    if (auto* touch = mtCamera.Get()) touch->SetEnabled(SettingsController::StandardNavigationEnabled());
    navigationTypeChanged_ = SettingsController::NavigationTypeChanged().Subscribe(
        [this](bool standard) { ToggleTouchCam(standard); });
}

void MainViewNavigator::OnEnable() {
    engine::ui::UIInput::SetFallThrough(&Owner());
}

void MainViewNavigator::OnDisable() {
    // Another receiver may have taken the slot meanwhile; it must keep it.
    if (engine::ui::UIInput::FallThrough() == &Owner()) engine::ui::UIInput::SetFallThrough(nullptr);
}

void MainViewNavigator::MoveToLookAt(engine::Transform& target) {
    // The object is kept, not just its position, so OnLateFrame can track a target that moves
    // during the glide.
    targetTransform = &target.Owner();
    targetPosition = target.Position() + cameraOffset;
    movingToTarget = true;
}

void MainViewNavigator::LookAtImmediately(const engine::Transform& target) {
    OwnerTransform().SetPosition(target.Position() + cameraOffset);
}

void MainViewNavigator::ToggleTouchCam(bool enabled) {
    if (auto* touch = mtCamera.Get()) touch->SetEnabled(enabled);
    movingToPoint = false;
}

bool MainViewNavigator::HorseWithinMainViewBounds() const {
    const AnimalMovement* horse = playerHorse.Get();
    const engine::TouchCamera* touch = mtCamera.Get();
    if (!horse || !touch) return true;
    const Vector3 p = horse->OwnerTransform().Position();
    const engine::Vector2 min = touch->BoundaryMin();
    const engine::Vector2 max = touch->BoundaryMax();
    // The flat bounds map y to world z. The low z edge gets 3 extra units: with min.y at -20, a
    // horse at z -22 still counts as inside.
    return p.x > min.x && p.x < max.x && p.z > min.y - 3 && p.z < max.y;
}

void MainViewNavigator::SmoothStep(const Vector3& point) {
    targetPosition = point;
    engine::Transform& rig = OwnerTransform();
    // Gliding and following share velocity, so a change of goal bends the motion instead of
    // restarting it from rest.
    rig.SetPosition(
        math::SmoothDamp(rig.Position(), point, velocity, SMOOTH_TIME, engine::Time::DeltaTime()));
}

void MainViewNavigator::OnLateFrame() {
    if (movingToTarget) {
        engine::GameObject* target = targetTransform.Get();
        if (!target) {
            movingToTarget = false;
            return;
        }
        SmoothStep(target->transform.Position() + cameraOffset);
        if (math::Distance(OwnerTransform().Position(), targetPosition) < REACHED_POS_THRESHOLD) {
            // Both flags are settled before ReachedPosition is raised, so a listener can start a
            // new glide without having it undone here.
            followingHorse = false;
            movingToTarget = false;
            ComponentExtensions::PerformActionAfterRealtimeDelay(
                *this, [this] { FollowHorse(); }, static_cast<float>(FOLLOW_RESUME_DELAY));
            ReachedPosition.Raise(*this);
        }
    } else if (followingHorse && playerHorse) {
        const AnimalMovement& horse = *playerHorse;
        const float speed = horse.GetSpeed();
        // The lead eases towards speed / LEAD_SPEED and is capped at 1. At speed 5 it settles at
        // 0.5; at speed 20 the goal would be 2, but the lead stops at 1. The zoom factor then
        // scales it.
        previousSpeedFollowMult = std::min(
            math::Lerp(previousSpeedFollowMult, speed / LEAD_SPEED, engine::Time::DeltaTime() * LEAD_RATE),
            1.0f);
        const float zoom = mtCamera ? mtCamera->CamZoomFactor() : 1.0f;
        const engine::Transform& body = horse.OwnerTransform();
        SmoothStep(body.Position() + cameraOffset + previousSpeedFollowMult * body.Forward() * zoom);
    }

    if (movingToPoint && JoystickStyle()) {
        // Runs before the release is looked at, so the horse also gets the point where the finger
        // was lifted.
        HandleTap(fingerPoint);
        if (released) movingToPoint = false;
    }
    // Cleared even when nothing was steering, or an old release would end the next hold after one
    // frame.
    released = false;
}

void MainViewNavigator::OnPress(bool pressed, const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    fingerDown = pressed;
    if (!pressed) {
        released = true;
        return;
    }
    // Joystick style acts on the press and the standard style waits for OnTap, so one touch is not
    // handled by both.
    if (JoystickStyle()) HandleTap(event.point);
}

void MainViewNavigator::OnTap(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    canPlayTapSound = true;
    if (!JoystickStyle()) HandleTap(event.point);
}

void MainViewNavigator::OnDragStart(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    if (auto* touch = mtCamera.Get()) touch->BeginDrag(event.point);
    if (!canStopDrag) return;
    followingHorse = false;
    const bool gliding = movingToTarget;
    movingToTarget = false;
    if (gliding) GlideCancelled.Raise(*this);
}

void MainViewNavigator::OnDrag(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    if (auto* touch = mtCamera.Get()) touch->DragTo(event.point);
}

void MainViewNavigator::OnDragEnd(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    if (auto* touch = mtCamera.Get()) touch->EndDrag();
}

void MainViewNavigator::HandleTap(const engine::Vector2& screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    std::optional<engine::RaycastHit> hit;
    if (camera)
        hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), MAX_RAYCAST_DIST,
                                       raycastLayerMask, true);
    if (hit && hit->gameObject) {
        MainViewInteractable* interactable = InteractableOn(*hit->gameObject);
        // In joystick style an interactable reacts only to the initial press: once movingToPoint
        // is set, a finger sliding over it keeps the horse walking. An interactable that may not
        // be used now also falls through to the walk order.
        if (interactable && canInteract && (!JoystickStyle() || !movingToPoint)) {
            interactable->OnInteraction();
        } else if (AnimalMovement* horse = playerHorse.Get()) {
            horse->MoveToPosition(hit->point);
            if (canSpawnMoveEffect) {
                DropMarker(hit->point);
                // The first marker starts no pause, as movingToPoint is still false then. Later
                // ones do, which spaces out the markers of a held finger.
                if (movingToPoint) {
                    canSpawnMoveEffect = false;
                    ComponentExtensions::PerformActionAfterDelay(
                        *this, [this] { canSpawnMoveEffect = true; }, static_cast<float>(MOVE_EFFECT_PAUSE));
                }
            }
            followingHorse = true;
            movingToPoint = true;
        }
    }
    Tapped.Raise();
}

void MainViewNavigator::DropMarker(const Vector3& point) {
    TapMarker::Drop(moveToParticleEffect, point + Vector3(0, MARKER_LIFT, 0), canPlayTapSound);
}

}  // namespace Kestrune
