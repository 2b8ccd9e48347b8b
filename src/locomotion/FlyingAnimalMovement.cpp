/*
 * Takes a winged body between ground and flight in steps spread over many frames, and flies it
 * over links while it is up. A request sets the animator's flag and then waits for the clip to
 * call LiftOff, which opens the flight areas and starts the climb; landing starts its descent at
 * once. ChangeHeight then eases the agent's base offset towards currentHeight each frame and ends
 * the switch. A positive jumpSpeed marks a flown crossing and decides whether the jump methods act
 * here or in the base class.
 */
#include "locomotion/FlyingAnimalMovement.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreas.h"

namespace Kestrune {

namespace {

using engine::Vector3;
namespace math = engine::math;

constexpr int FLIGHT_AREAS = 1 << engine::NavMeshAreas::kFlyOver | 1 << engine::NavMeshAreas::kJump;
constexpr float CLIMB_DONE_DISTANCE = 0.3f;
constexpr float HEIGHT_SNAP_DISTANCE = 0.05f;
constexpr float ARRIVAL_DISTANCE = 0.01f;

void SetBoolIfPresent(engine::Animator* anim, const char* name, bool value) {
    if (anim && anim->HasParameter(name)) anim->SetBool(name, value);
}

}  // namespace

void FlyingAnimalMovement::OnBegin() {
    AnimalMovement::OnBegin();
}

void FlyingAnimalMovement::SwitchFlyingOnOff() {
    const auto* agent = navAgent.Get();
    // A request is ignored during a switch or on a link, so height and area mask are not changed
    // in the middle of a crossing.
    if (switching || (agent && agent->IsOnOffMeshLink())) return;
    if (flying)
        SwitchToGroundMode();
    else
        SwitchToFlightMode();
    // Stays set until ChangeHeight reaches the target height or WaitForLiftOff gives up.
    switching = true;
}

void FlyingAnimalMovement::SwitchToFlightMode() {
    SetBoolIfPresent(anim.Get(), "flying", true);
    liftOffWait = 0;
}

void FlyingAnimalMovement::WaitForLiftOff() {
    liftOffWait += Delta();
    if (liftOffWait < LIFT_OFF_TIMEOUT) return;
    // Left waiting, the request would swallow every later press of the fly button.
    SetBoolIfPresent(anim.Get(), "flying", false);
    switching = false;
    engine::Log::Warning("FlyingAnimalMovement: '" + Owner().Name() +
                         "' did not lift off; the flight request is dropped");
}

// The flying member turns true only here, not at the request, so a body still waiting for its clip
// counts as a walker.
void FlyingAnimalMovement::LiftOff() {
    changingHeight = true;
    currentHeight = flightHeight;
    SetBoolIfPresent(anim.Get(), "climbingOrDescending", true);
    if (auto* agent = navAgent.Get()) agent->SetAreaMask(agent->AreaMask() | FLIGHT_AREAS);
    flying = true;
    OnFlyingStateChanged.Raise(true);
}

void FlyingAnimalMovement::SwitchToGroundMode() {
    SetBoolIfPresent(anim.Get(), "flying", false);
    currentHeight = 0;
    changingHeight = true;
    SetBoolIfPresent(anim.Get(), "climbingOrDescending", true);
    if (auto* agent = navAgent.Get()) agent->SetAreaMask(agent->AreaMask() & ~FLIGHT_AREAS);
    flying = false;
    OnFlyingStateChanged.Raise(false);
}

void FlyingAnimalMovement::ChangeHeight() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    const float before = agent->BaseOffset();
    // Each step covers a share of the remaining gap: from 0 towards 4 with a Delta of 0.02, the
    // first step is 0.08 and later ones shrink. The offset would creep up on its target without
    // arriving, hence the snap below 0.05. The climbing animation already ends below 0.3.
    float offset = math::Lerp(before, currentHeight, Delta());
    const float gap = std::fabs(offset - currentHeight);
    if (gap < CLIMB_DONE_DISTANCE) SetBoolIfPresent(anim.Get(), "climbingOrDescending", false);
    if (gap < HEIGHT_SNAP_DISTANCE) {
        offset = currentHeight;
        changingHeight = false;
        switching = false;
    }
    agent->SetBaseOffset(offset);
    engine::Transform& body = OwnerTransform();
    // The body is moved by the same step as the offset, turned into world units: at a vertical
    // scale of 0.5, an offset step of 0.08 lifts it 0.04.
    body.SetPosition(body.Position() + Vector3(0, (offset - before) * body.LossyScale().y, 0));
}

void FlyingAnimalMovement::OnFrame() {
    if (!IsSimulatedHere()) return;
    if (isFlyingAnimal && changingHeight) ChangeHeight();
    // During a descent flying is already false too; changingHeight is what keeps it from being
    // taken for an unconfirmed take-off.
    if (switching && !flying && !changingHeight) WaitForLiftOff();
    AnimalMovement::OnFrame();
}

Vector3 FlyingAnimalMovement::GetNormal() {
    return flying ? Vector3(0, 1, 0) : AnimalMovement::GetNormal();
}

void FlyingAnimalMovement::Jump() {
    if (!flying) {
        AnimalMovement::Jump();
        return;
    }
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    agent->Stop();
    agent->SetUpdateRotation(false);
    // The minimum keeps a crossing moving when the agent's speed is 0, and keeps jumpSpeed
    // positive, which HandleJumping and JumpFinished rely on.
    jumpSpeed = std::max(agent->Speed(), MIN_JUMP_SPEED);
    currentLinkData = agent->CurrentOffMeshLinkData();
    const engine::Transform& body = OwnerTransform();
    // The end point is raised by the scaled flight height, so the body stays up: height 4 at scale
    // 1.5 ends 6 above the link's end.
    jumpEndPos = LinkEnd() + Vector3(0, currentHeight * body.LossyScale().y, 0);
    const Vector3 way = jumpEndPos - body.Position();
    // With almost no way to go there is no direction to look in, so the body keeps its rotation.
    jumpDesiredRot = glm::length(way) > 1e-5f ? math::LookRotation(way) : body.Rotation();
    currentState = MovementState::JUMPING;
}

void FlyingAnimalMovement::HandleJumping() {
    if (jumpSpeed <= 0) {
        AnimalMovement::HandleJumping();
        return;
    }
    engine::Transform& body = OwnerTransform();
    body.SetRotation(math::RotateTowards(body.Rotation(), jumpDesiredRot, inclineRotationPerFrame));
    const Vector3 before = body.Position();
    const Vector3 after = math::MoveTowards(before, jumpEndPos, jumpSpeed * Delta());
    body.SetPosition(after);
    const float dt = Delta();
    if (dt > 0.00001f) {
        const Vector3 step = after - before;
        // The step is split into sideways and forward parts for the animator: 0.04 forward in 0.02
        // seconds gives a y of 2. The sideways part counts double.
        velocity = engine::Vector2(2 * glm::dot(step, body.Right()), glm::dot(step, body.Forward())) / dt;
        PushVelocity();
    }
    if (glm::length(jumpEndPos - after) < ARRIVAL_DISTANCE) JumpFinished();
}

// Clearing jumpSpeed gives the next jump back to the base class; left positive, a later ground
// jump would be handled as a flown one.
void FlyingAnimalMovement::JumpFinished() {
    if (jumpSpeed > 0) {
        // A flown crossing: the ground jump's flag was never raised.
        jumpSpeed = 0;
        ResumeAfterCrossing();
        return;
    }
    AnimalMovement::JumpFinished();
}

}  // namespace Kestrune
