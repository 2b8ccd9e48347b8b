/*
 * Steers the battle's view through the look-at camera on the same object and turns taps into a
 * chosen combatant. Most view methods forward to that component and do nothing when it is absent.
 * Enabling claims the world's taps and disabling gives them back, so the two must stay paired. A
 * tap runs from OnTap through HandleTap and a physics ray to InteractionMade, with team and range
 * checks on the way. The offsets of the last follow call are kept in members and reused by the
 * shorter overload.
 */
#include "battle/BattleCamera.h"

#include "battle/BattleEntityController.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIInput.h"

namespace Kestrune {

void BattleCamera::OnCreate() {
    thisCamera_ = Owner().GetComponent<engine::Camera>();
    stationaryLookAt_ = Owner().GetComponent<StationaryLookAtCamera>();
    InitializePositions();
}

void BattleCamera::OnEnable() {
    // Kept to hand back: the overhead view stays enabled through the battle, so it would not claim the
    // world's taps again by itself.
    takenFrom_ = engine::ui::UIInput::FallThrough();
    // The old receiver has to be read before this claim, or takenFrom_ would hold this very
    // object.
    engine::ui::UIInput::SetFallThrough(&Owner());
}

void BattleCamera::OnDisable() {
    // A receiver that claimed the taps after this camera keeps them. The earlier one gets them
    // back only if it still exists, is active and is not this object; otherwise nobody receives
    // them.
    if (engine::ui::UIInput::FallThrough() == &Owner()) {
        engine::GameObject* previous = takenFrom_.Get();
        engine::ui::UIInput::SetFallThrough(
            previous && previous != &Owner() && previous->ActiveInHierarchy() ? previous : nullptr);
    }
    takenFrom_ = nullptr;
}

// Runs once: the first call copies arenaLookAtPos over startPos, so the default (0, 0, 0) becomes
// (0, 8, -14). Later changes to arenaLookAtPos do not reach startPos.
void BattleCamera::InitializePositions() {
    if (initialized_) return;
    initialized_ = true;
    startPos = arenaLookAtPos;
}

void BattleCamera::ResetCamera() {
    InitializePositions();
    OwnerTransform().SetLocalPosition(startPos);
}

// Moves the camera to startPos even without a look-at component. In this class only FollowEntity
// enables the component again.
void BattleCamera::DisableEntityFollow() {
    if (StationaryLookAtCamera* look = stationaryLookAt()) {
        look->SetEnabled(false);
        look->Target = nullptr;
    }
    OwnerTransform().SetLocalPosition(startPos);
}

void BattleCamera::MoveCameraToBattlePosition(bool snap) {
    if (StationaryLookAtCamera* look = stationaryLookAt())
        look->LookAtTarget(arenaTransform.Get(), arenaLookAtOffset, arenaLookAtPos, false, snap);
}

void BattleCamera::FollowEntity(engine::GameObject* entity, bool snap) {
    StationaryLookAtCamera* look = stationaryLookAt();
    if (!look) return;
    // Undoes an earlier ToggleLookAt(false) or DisableEntityFollow, so following works from either
    // state.
    look->ToggleLookAt(true);
    look->SetEnabled(true);
    look->LookAtTarget(entity, entityLookatOffset, entityPositionOffset, true, snap);
    if (snap) look->Snap();
}

void BattleCamera::FollowEntity(engine::GameObject* entity, const StationaryCamOffsets& offsets, bool snap) {
    FollowEntity(entity, offsets.lookAtOffset, offsets.positionOffset, snap);
}

// The offsets stay stored after the call: a later FollowEntity(entity, snap) uses them instead of
// the defaults.
void BattleCamera::FollowEntity(engine::GameObject* entity, const engine::Vector3& lookAtOffset,
                                const engine::Vector3& positionOffset, bool snap) {
    entityLookatOffset = lookAtOffset;
    entityPositionOffset = positionOffset;
    FollowEntity(entity, snap);
}

void BattleCamera::ChangeLookAtTarget(engine::GameObject* target, bool snap) {
    if (StationaryLookAtCamera* look = stationaryLookAt()) look->ChangeLookAtTarget(target, snap);
}

void BattleCamera::ChangeLookAtTarget(engine::GameObject* target, const StationaryCamOffsets& offsets,
                                      bool snap) {
    if (StationaryLookAtCamera* look = stationaryLookAt()) look->ChangeLookAtTarget(target, offsets, snap);
}

void BattleCamera::ToggleLookAt(bool on) {
    if (StationaryLookAtCamera* look = stationaryLookAt()) look->ToggleLookAt(on);
}

void BattleCamera::ToggleMovement(bool on) {
    if (StationaryLookAtCamera* look = stationaryLookAt()) look->ToggleMovement(on);
}

void BattleCamera::SetLerpSpeed(float rate) {
    if (StationaryLookAtCamera* look = stationaryLookAt()) look->lerpSpeed = rate;
}

void BattleCamera::OnTap(const engine::ui::PointerEvent& event) {
    HandleTap(event.point);
}

void BattleCamera::HandleTap(const engine::Vector2& screenPoint) {
    if (!enableInteraction) return;
    const engine::Camera* camera = thisCamera_.Get();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), PICK_DISTANCE,
                                              raycastLayerMask, true);
    if (!hit || !hit->gameObject) return;
    // The collider hit may sit on a child of the combatant, so the parents are searched too.
    auto* combatant = hit->gameObject->GetComponent<BattleEntityController>();
    if (!combatant) combatant = hit->gameObject->GetComponentInParent<BattleEntityController>();
    // With selectableTeamIndex at 1, a tap on a team 0 combatant ends here, without sound or
    // event.
    if (!combatant || combatant->teamIndex != selectableTeamIndex) return;
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayForwardButton();
    // The list is a temporary that lives until Raise returns, so a listener that needs it longer
    // must copy it.
    InteractionMade.Raise(std::vector<BattleEntityController*>{combatant});
}

}  // namespace Kestrune
