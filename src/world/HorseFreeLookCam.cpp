/*
 * Steers the player's wolf by taps or a held finger and keeps the follow camera on its target.
 * Pointer events only record state or start a move; OnFrame then applies turning and held
 * steering, and FollowTarget moves the rig. Two control styles share this code: in the standard
 * one a tap sends the wolf and drags turn the camera, in the hold style the wolf runs to the
 * finger while the camera swings round behind it. Both end in MoveToTappedPoint, where
 * movingToPoint tells the start of a move from its continuation.
 */
#include "world/HorseFreeLookCam.h"

#include <algorithm>
#include <cmath>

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
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovement.h"
#include "platform/RoomView.h"
#include "ui/framework/MainViewInteractable.h"
#include "world/MainViewNavigator.h"
#include "world/TapMarker.h"

namespace Kestrune {

namespace {

using engine::Vector3;
namespace math = engine::math;

constexpr float LEAD_SPEED = 10;
constexpr float LEAD_RATE = 3;
constexpr float HOLD_LEAD = -0.5f;
constexpr float MAX_RISE = 10;
constexpr float MARKER_LIFT = 0.1f;
constexpr float TAPPED_TILT = 30;

// Takes the shorter way round: from 350 to 30 the difference of -320 becomes 40, so halfway is
// 370. The result is not wrapped.
float LerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return a + delta * math::Clamp01(t);
}

// Only a switched-on tap target takes the tap; a display body's switched-off one lets it reach the ground.
bool CarriesInteractable(engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<MainViewInteractable*>(component.get()))
            return true;
    return false;
}

}  // namespace

AnimalMovement* HorseFreeLookCam::PlayerHorse() const {
    return playerHorse.Get();
}

// Null is accepted: taps then move nothing and the rig follows its target without a lead.
void HorseFreeLookCam::SetPlayerHorse(AnimalMovement* horse) {
    playerHorse = horse;
}

// The rig's own camera counts only while it is switched on, since a tap must be cast through the
// camera the player sees. The result can be null.
const engine::Camera* HorseFreeLookCam::RayCamera() const {
    const engine::Camera* own = m_Cam ? m_Cam->GetComponent<engine::Camera>() : nullptr;
    return own && own->IsActiveAndEnabled() ? own : engine::Camera::Main();
}

// Asked anew on each use, so a changed setting takes effect without restarting the rig.
bool HorseFreeLookCam::HoldStyle() {
    return !SettingsController::StandardNavigationEnabled();
}

void HorseFreeLookCam::OnCreate() {
    FreeLookCamCustom::OnCreate();
}

void HorseFreeLookCam::OnEnable() {
    engine::ui::UIInput::SetFallThrough(&Owner());
}

void HorseFreeLookCam::OnDisable() {
    // The overhead view takes the world's taps back; it stayed enabled under the follow view, so it
    // would not claim them again by itself.
    if (engine::ui::UIInput::FallThrough() == &Owner()) {
        // Reached only while this rig still holds the taps, so a claim made by another object is
        // not overwritten.
        const MainViewNavigator* overhead = engine::Service<MainViewNavigator>::Find();
        engine::ui::UIInput::SetFallThrough(overhead && overhead->IsActiveAndEnabled() ? &overhead->Owner()
                                                                                       : nullptr);
    }
    // A turn cut off here must not go on from its old start when the rig is enabled again.
    turning = false;
}

// A target without a RoomView counts as not being another player's.
bool HorseFreeLookCam::FollowsOtherPlayer() const {
    if (!target) return false;
    const auto* view = target->GetComponent<platform::RoomView>();
    return view && !view->IsMine();
}

void HorseFreeLookCam::RotateToHorseForward() {
    const AnimalMovement* horse = playerHorse.Get();
    if (!horse) return;
    // Half a unit down for one forward looks about 27 degrees below a level heading. At 0.02
    // seconds a frame the pivot covers 4 percent of the remaining turn.
    const Vector3 look = horse->OwnerTransform().Forward() + 0.5f * Vector3(0, -1, 0);
    Pivot().SetRotation(
        math::Slerp(Pivot().Rotation(), math::LookRotation(look), 2 * engine::Time::DeltaTime()));
}

// The same view as RotateToHorseForward, but reached at once.
void HorseFreeLookCam::RotateToBehindHorse() {
    const AnimalMovement* horse = playerHorse.Get();
    if (!horse) return;
    Pivot().SetRotation(math::LookRotation(horse->OwnerTransform().Forward() + 0.5f * Vector3(0, -1, 0)));
}

void HorseFreeLookCam::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    if (turning) StepTurn();
    if (!allowInput) {
        RotateToHorseForward();
        AdjustHeight(dt);
        return;
    }
    const bool held = engine::ui::PointerInput::Held();
    // handleInput is true only between a drag's start and end, so a still finger does not turn the
    // camera. Another player's wolf can be circled by drags in both styles.
    if (handleInput && held) {
        if (FollowsOtherPlayer() || !HoldStyle())
            HandleRotationMovement();
        else
            RotateToHorseForward();
    } else if (HoldStyle() && playerHorse) {
        RotateToHorseForward();
    }
    // The target point is sent again each frame, because the ground under a resting finger changes
    // as the camera moves. On the frame of release the last point is sent once more before the
    // hold ends.
    if (HoldStyle() && movingToPoint) {
        if (held) fingerPoint = engine::ui::PointerInput::Position();
        MoveToTappedPoint(fingerPoint);
        if (engine::ui::PointerInput::WentUp() || !held) movingToPoint = false;
        AdjustHeight(dt);
    }
}

void HorseFreeLookCam::FollowTarget(float deltaTime) {
    if (!target) {
        // FollowView answers this by changing to the main view; the rig stays where it is.
        HorseFollowTargetGone.Raise();
        return;
    }
    Vector3 lead(0, 0, 0);
    if (const AnimalMovement* horse = playerHorse.Get()) {
        // The lead grows with speed and is smoothed, so starts and stops do not jerk the camera. A
        // speed of 5 aims at 1 unit ahead of the target; the hold style turns that into half a
        // unit behind.
        previousSpeedFollowMult =
            math::Lerp(previousSpeedFollowMult, 2 * horse->GetSpeed() / LEAD_SPEED, LEAD_RATE * deltaTime);
        lead = previousSpeedFollowMult * horse->OwnerTransform().Forward();
        if (HoldStyle()) lead *= HOLD_LEAD;
    }
    engine::Transform& rig = OwnerTransform();
    rig.SetPosition(math::Lerp(rig.Position(), target->transform.Position() + lead, m_MoveSpeed * deltaTime));
    if (HoldStyle() && playerHorse) AdjustHeight(deltaTime);
}

void HorseFreeLookCam::AdjustHeight(float deltaTime) {
    const AnimalMovement* horse = playerHorse.Get();
    if (!horse || !target) return;
    // Speed 3 raises the rig 6 above the target, and from speed 5 on it stays at 10. Only the
    // height changes below; x and z belong to FollowTarget.
    const float rise = std::clamp(2 * horse->GetSpeed(), 0.0f, MAX_RISE);
    engine::Transform& rig = OwnerTransform();
    const Vector3 p = rig.Position();
    // A straight lerp: the points are close and the rise is small.
    rig.SetPosition(math::Lerp(p, Vector3(p.x, target->transform.Position().y + rise, p.z), deltaTime));
}

void HorseFreeLookCam::OnPress(bool pressed, const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    if (pressed) turning = false;  // a new press cuts a turn short
    // The hold style moves on the press, the standard style waits for OnTap, so one touch does not
    // send the wolf twice.
    if (pressed && HoldStyle() && allowInput) MoveToTappedPoint(event.point);
}

void HorseFreeLookCam::OnTap(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    if (!allowInput) return;
    // Set before the move, because DropMarker passes this flag on with the marker.
    canPlayTapSound = true;
    if (!HoldStyle()) MoveToTappedPoint(event.point);
}

void HorseFreeLookCam::OnDragStart(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    handleInput = true;
}

void HorseFreeLookCam::OnDragEnd(const engine::ui::PointerEvent& event) {
    fingerPoint = event.point;
    handleInput = false;
}

void HorseFreeLookCam::MoveToTappedPoint(const engine::Vector2& screenPoint) {
    const engine::Camera* camera = RayCamera();
    if (!camera) return;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), MAX_RAYCAST_DIST, layerMask, true);
    if (!hit || !hit->gameObject) return;
    // A tap on an interactable is left to that object, but a hold already steering the wolf may
    // slide across one.
    if (CarriesInteractable(*hit->gameObject) && !movingToPoint) return;
    AnimalMovement* horse = playerHorse.Get();
    if (!horse) return;
    horse->MoveToPosition(hit->point);
    // In the hold style the camera already swings with the wolf, and a turn to the point would
    // work against it.
    if (!HoldStyle()) StartTurnTo(hit->point);
    if (canSpawnMoveEffect) {
        DropMarker(hit->point);
        // The first point of a hold drops its marker without a pause. The next one starts the
        // pause, so steering on every frame does not cover the ground with markers.
        if (movingToPoint) {
            canSpawnMoveEffect = false;
            ComponentExtensions::PerformActionAfterDelay(
                *this, [this] { canSpawnMoveEffect = true; }, static_cast<float>(MOVE_EFFECT_PAUSE));
        }
    }
    // Set last, since the checks above need to know whether the move had already begun.
    movingToPoint = true;
}

void HorseFreeLookCam::DropMarker(const Vector3& point) {
    TapMarker::Drop(moveToParticleEffect, point + Vector3(0, MARKER_LIFT, 0), canPlayTapSound);
}

void HorseFreeLookCam::StartTurnTo(const Vector3& point) {
    const AnimalMovement* horse = playerHorse.Get();
    if (!horse) return;
    const Vector3 toPoint = point - horse->OwnerTransform().Position();
    // A point at the wolf's own position gives no direction to look in. The limit is squared, so
    // it stands for 0.001 units.
    if (math::SqrMagnitude(toPoint) < 1e-6f) return;
    // Both ends are fixed here and StepTurn blends between them by elapsed time, so the wolf's
    // movement does not bend the turn.
    turnStart = Pivot().Rotation();
    turnEnd = math::LookRotation(toPoint);
    turnStartTilt = Pivot().EulerAngles().x;
    turnElapsed = 0;
    turning = true;
}

void HorseFreeLookCam::StepTurn() {
    if (engine::ui::PointerInput::WentDown()) {
        turning = false;
        return;
    }
    turnElapsed += engine::Time::DeltaTime();
    // A lerp time of zero or less finishes in one step and avoids the division. The cap makes the
    // last step land exactly on the end.
    const float t = cameraLerpTime > 0 ? std::min(turnElapsed / cameraLerpTime, 1.0f) : 1.0f;
    Pivot().SetRotation(math::Slerp(turnStart, turnEnd, t));
    Vector3 angles = Pivot().EulerAngles();
    // The blended rotation would pitch towards the point on the ground, so the tilt is replaced by
    // its own blend: from 10, halfway gives 20.
    angles.x = LerpAngle(turnStartTilt, TAPPED_TILT, t);
    Pivot().SetEulerAngles(angles);
    if (t >= 1) turning = false;
}

}  // namespace Kestrune
