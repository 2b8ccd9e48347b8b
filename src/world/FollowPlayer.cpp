/*
 * Runs an escort wolf through three stages, told apart by followTarget: empty while it waits, the
 * player's wolf while it follows, and the destination once it has touched that. Trigger contacts
 * move it from stage to stage, and OnFrame renews the move order towards the current target.
 * StopAfterDelay empties the target again, after which another touch by the player's wolf starts a
 * new follow.
 */
#include "world/FollowPlayer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/MovementSpeed.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "world/EscortContact.h"
#include "world/FollowDestination.h"

namespace Kestrune {

void FollowPlayer::SetFollowerIndex(int index) {
    // An index of 7 becomes 3 and -1 becomes 0, which keeps the lookup in followOffsets within its
    // four entries.
    const int clamped = std::clamp(index, 0, MAX_FOLLOWERS - 1);
    if (clamped != index)
        engine::Log::Warning("FollowPlayer: follower index " + std::to_string(index) + " of '" +
                             Owner().Name() + "' is outside 0 to 3; place " + std::to_string(clamped) +
                             " is taken");
    followerIndex = clamped;
}

void FollowPlayer::OnBegin() {
    horseMover = Owner().GetComponent<AnimalMovement>();
    stationaryAnimator = Owner().GetComponent<HorseStationaryAnimator>();
    // This also sets the "NPC" tag, without which FollowDestination ignores the wolf.
    MakeEscortBody(Owner());
}

void FollowPlayer::OnFrame() {
    const engine::GameObject* target = followTarget.Get();
    AnimalMovement* mover = horseMover.Get();
    if (!target || !mover) return;
    // The first part turns with the target, while the place's offset is along the world axes.
    // Behind a target facing (0, 0, 1), place 1 gives (0, 0, -4) + (-3, 0, 0) = (-3, 0, -4).
    const engine::Vector3 offset =
        target->transform.Forward() * OFFSET_FACTOR + followOffsets[static_cast<std::size_t>(followerIndex)];
    offsetFromTarget = offset;
    mover->MoveToPosition(target->transform.Position() + offset);
}

void FollowPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!followTarget) {
        engine::GameObject* player = LocalPlayerWolf(other);
        if (!player) return;
        if (HorseStationaryAnimator* animator = stationaryAnimator.Get()) animator->Howl();
        followTarget = player;
        if (AnimalMovement* mover = horseMover.Get()) mover->SetTopSpeed(MovementSpeed::Run);
        return;
    }
    if (other.Owner().GetComponent<FollowDestination>()) {
        followTarget = &other.Owner();
        // A repeated contact drops the running countdown and starts the 5 seconds anew, so one
        // countdown at most is pending.
        stopping.Stop();
        stopping = StartRoutine(StopAfterDelay());
    }
}

engine::Routine FollowPlayer::StopAfterDelay() {
    co_await engine::WaitSeconds(STOP_DELAY);
    if (AnimalMovement* mover = horseMover.Get()) mover->MoveToPosition(OwnerTransform().Position());
    // While the target is set, OnFrame would replace the order to stay put with a new one towards
    // the destination.
    followTarget.Reset();
    if (auto* idle = Owner().GetComponent<DisplayHorseAnimator>())
        idle->SetCharacterToAnimate(WolfCharacterAnimDataFactory::GetGroundedWolfAnimationData());
}

}  // namespace Kestrune
