/*
 * Plays a wolf's action as a chain of steps. PrepareAction either performs the ability on the spot
 * or starts a jump toward the target, whose arrival performs it; a melee ability's completion
 * starts the jump back, whose arrival ends the action. The running routine and two event
 * connections carry the chain from step to step, so a new or abandoned action cuts all three
 * before anything else happens.
 */
#include "battle/BattleWolfController.h"

#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleMovement.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

void BattleWolfController::OnCreate() {
    BattleEntityController::OnCreate();
    if (engine::Animator* anim = Anim()) {
        for (const auto& clip : anim->Clips())
            if (clip.name == jumpClip) jumpClipLength = clip.length;
    }
    // Take-off and landing are fractions of the clip: one of 2 s at state speed 1 with fractions
    // 0.25 and 0.75 leaves the ground at 0.5 s and lands at 1.5 s.
    wolfJumpStartTime_ = jumpClipLength * stateSpeed * wolfJumpStartNormalizedTime;
    wolfJumpLandingTime_ = jumpClipLength * stateSpeed * wolfJumpLandingNormalizedTime;
}

void BattleWolfController::AbandonAction() {
    StopRoutine(jump_);
    arrival_.Disconnect();
    returnOnComplete_.Disconnect();
    // Cutting the connection alone would leave the body gliding to its old destination.
    if (BattleMovement* movement = Movement()) movement->StopMoving();
    BattleEntityController::AbandonAction();
}

void BattleWolfController::PrepareAction(const std::shared_ptr<ActionParams>& action) {
    // A new action (the leader's own flanking blow) takes over from a jump still under way.
    StopRoutine(jump_);
    arrival_.Disconnect();
    returnOnComplete_.Disconnect();
    BattleEntityController::PrepareAction(action);
    // An action without an ability counts as ranged, so the wolf stays where it is.
    const bool ranged = !action->ability || action->ability->Data().IsRanged();
    IBattleCombatant* target = action->targets.empty() ? nullptr : action->targets.front();
    if (ranged || !target || IBattleCombatant::IsGone(target)) {
        PerformAbility();
        return;
    }
    const engine::Vector3 own = Position();
    // The wolf jumps to the midpoint: from z = -5 toward a target at z = 5 it lands at z = 0.
    jump_ = StartRoutine(MoveToCastingPosition(own + (target->Position() - own) / 2.0f));
}

engine::Routine BattleWolfController::MoveToCastingPosition(engine::Vector3 point) {
    SetAnimFloat("SpeedMod", attackSpeedMod, false);
    PerformCastingAnimation();
    // The clip plays faster by the same factor, so the wait shrinks with it: a factor of 2 halves
    // it. The move then lasts from take-off to landing, which keeps body and animation together.
    co_await engine::WaitSeconds(wolfJumpStartTime_ / attackSpeedMod);
    MoveThen(point, (wolfJumpLandingTime_ - wolfJumpStartTime_) / attackSpeedMod,
             &BattleWolfController::PerformAbility);
}

void BattleWolfController::MoveThen(const engine::Vector3& point, float seconds,
                                    void (BattleWolfController::*arrived)()) {
    // An older arrival handler left connected would also fire when this move ends.
    arrival_.Disconnect();
    BattleMovement* movement = Movement();
    if (!movement) {
        // With no movement component the wolf is placed at the point and the next step runs within
        // this call.
        OwnerTransform().SetPosition(point);
        (this->*arrived)();
        return;
    }
    // Subscribed before the move starts, so an arrival reported during MoveToPosition is not
    // missed.
    arrival_ = movement->ArrivedAtPosition.Subscribe([this, arrived] { (this->*arrived)(); });
    movement->MoveToPosition(point, seconds);
}

void BattleWolfController::PerformAbility() {
    arrival_.Disconnect();
    if (!actionParams_) return;
    const auto& ability = actionParams_->ability;
    if (!ability || ability->Data().IsRanged()) {
        // The wolf has not left its place, so no return jump is set up.
        SubscribeEndToAbility(ability);
    } else {
        // Connected before the base class performs the ability, so one that completes at once is
        // still noticed. The return jump also runs when the target was already gone and the
        // outward jump was skipped.
        returnOnComplete_ = ability->AbilityComplete.Subscribe([this] { StartReturnToOriginalPosition(); });
    }
    BattleEntityController::PerformAbility();
}

void BattleWolfController::StartReturnToOriginalPosition() {
    // One completion starts one return, even if the ability reports completion again.
    returnOnComplete_.Disconnect();
    StopRoutine(jump_);
    jump_ = StartRoutine(ReturnToOriginalPosition());
}

engine::Routine BattleWolfController::ReturnToOriginalPosition() {
    co_await engine::WaitSeconds(RETURN_DELAY);
    SetAnimFloat("SpeedMod", returnSpeedMod, false);
    PerformCastingAnimation();
    co_await engine::WaitSeconds(wolfJumpStartTime_ / returnSpeedMod);
    MoveThen(originalPos, (wolfJumpLandingTime_ - wolfJumpStartTime_) / returnSpeedMod,
             &BattleWolfController::EndAction);
}

void BattleWolfController::EndAction() {
    // The return jump's speed would otherwise stay on the animator for whatever plays next.
    stateSpeedMod = 1;
    if (BattleMovement* movement = Movement()) movement->FaceDirection(originalForwardVector);
    arrival_.Disconnect();
    SetAnimFloat("SpeedMod", stateSpeedMod, false);
    // Raised last, so listeners find the wolf facing its original way with its speed reset and no
    // arrival pending.
    RaiseActionFinished();
}

void BattleWolfController::PerformCastingAnimation() {
    SetAnimTrigger("attack1");
}

}  // namespace Kestrune
