/*
 * Moves an animal's body after its navigation agent, through the states idle, stationary
 * animation, moving and jumping. The agent runs ahead on its own; each moving frame turns the gap
 * between the two into a velocity, which feeds the animator and tunes the agent's speed and
 * acceleration, and the body is then set on the agent once the animator has moved. Reaching an
 * off-mesh link starts a jump that is placed by hand in three timed phases and ends back in the
 * moving state. All of this runs only where the body is simulated.
 */
#include "locomotion/AnimalMovement.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace Kestrune {

namespace {

using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

// Closer than this to the wanted value, the animator's parameter is set outright instead of
// damped.
constexpr float VELOCITY_EPSILON = 0.01f;
constexpr float VELOCITY_DAMP_TIME = 0.1f;
constexpr float MIN_DELTA = 0.00001f;
constexpr float GROUND_RAY_LENGTH = 100;

// Share of a phase gone by; a phase of no length is over at once.
float Fraction(float time, float duration) {
    return duration > 0 ? math::Clamp01(time / duration) : 1.0f;
}

// Animators differ in their parameters; one without this name is left alone.
void SetBoolIfPresent(engine::Animator* anim, const char* name, bool value) {
    if (anim && anim->HasParameter(name)) anim->SetBool(name, value);
}

int GroundMask() {
    int mask = 0;
    // A layer the scene hasn't named comes back negative and is left out of the mask.
    for (const char* name : {"Default", "terrain"})
        if (const int layer = engine::LayerMask::NameToLayer(name); layer >= 0)
            mask |= engine::LayerMask::Bit(layer);
    return mask;
}

}  // namespace

void AnimalMovement::OnCreate() {
    anim = Owner().GetComponent<engine::Animator>();
    navAgent = Owner().GetComponent<engine::NavMeshAgent>();
    if (auto* animator = anim.Get()) {
        // The agent decides where the body goes, so the clips must not move it too.
        animator->applyRootMotion = false;
        animMoved_ = animator->Moved.Subscribe([this] { PlaceOnAgent(); });
    }
    if (auto* agent = navAgent.Get()) {
        linkReached_ = agent->OffMeshLinkReached.Subscribe(
            [this](engine::NavMeshAgent&, const engine::OffMeshLinkData&) { LinkReached(); });
    }
}

void AnimalMovement::OnEnable() {
    // The jump over a link is ours while this component runs; a switched-off body lets its agent cross.
    if (auto* agent = navAgent.Get()) agent->SetAutoTraverseOffMeshLink(false);
}

void AnimalMovement::OnDisable() {
    if (auto* agent = navAgent.Get()) agent->SetAutoTraverseOffMeshLink(true);
}

void AnimalMovement::OnBegin() {
    if (auto* agent = navAgent.Get()) {
        // Keeps the agent from moving the body itself. MovingStep needs the gap between them;
        // without it the velocity would always be zero.
        agent->SetUpdatePosition(false);
        // Tilt leans the body to the ground instead.
        agent->SetUpdateUpAxis(false);
        // Read before ReturnToIdle below, which writes this value back to the agent.
        originalAcceleration = agent->Acceleration();
    }

    const auto* sync = Owner().GetComponent<platform::RoomTransformView>();
    auto* view = Owner().GetComponent<platform::RoomView>();
    roomView_ = view;
    // Without an enabled room sync nobody else moves the body, so it is simulated here.
    if (!sync || !sync->Enabled()) {
        IsLocal = true;
    } else if (!IsLocal && !(view && view->IsMine())) {
        // Another client simulates this body; the room moves our copy.
        remoteOwned_ = true;
        if (auto* agent = navAgent.Get()) agent->SetEnabled(false);
        SetEnabled(false);
        return;
    }

    if (auto* animator = anim.Get()) {
        for (const auto& clip : animator->Clips()) {
            if (clip.name.find("JumpMain") == std::string::npos) continue;
            // The jump's phases are shares of the clip's length: a clip of 2 s gives 0.7 s of
            // take-off, 1.1 s in the air and 0.2 s of landing. If several clips match, the last
            // one counts.
            takeOffDuration = 0.35f * clip.length;
            inAirDuration = 0.55f * clip.length;
            landingDuration = 0.1f * clip.length;
        }
    }
    // Tilt turns from previousRotation towards lookRotation, so both start at the body's own
    // rotation to avoid a swing on the first frame.
    lookRotation = previousRotation = OwnerTransform().Rotation();
    // This also raises ReturnedToIdle, so listeners hear it once at the start.
    ReturnToIdle();
}

// Ownership is asked afresh at each call. Before OnBegin has stored the view, it is looked up on
// the object.
bool AnimalMovement::IsSimulatedHere() const {
    if (IsLocal) return true;
    const auto* view = roomView_.IsSet() ? roomView_.Get() : Owner().GetComponent<platform::RoomView>();
    return view && view->IsMine();
}

float AnimalMovement::Delta() const {
    return engine::Time::DeltaTime();
}

void AnimalMovement::OnFrame() {
    if (!IsSimulatedHere()) return;
    switch (currentState) {
        case MovementState::IDLE:
        case MovementState::STATIONARY_ANIM:
            // Still pushed at rest, because the damped parameters need several frames to reach the
            // new value.
            PushVelocity();
            Tilt();
            break;
        case MovementState::MOVING:
            MovingStep();
            break;
        case MovementState::JUMPING:
            HandleJumping();
            break;
    }
}

void AnimalMovement::MovingStep() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    engine::Transform& body = OwnerTransform();
    const Vector3 step = agent->NextPosition() - body.Position();
    // The gap to the agent in the body's own axes: x to the right, y forward.
    deltaPosition = Vector2(glm::dot(step, body.Right()), glm::dot(step, body.Forward()));

    const float dt = Delta();
    if (dt > MIN_DELTA) {
        // A top speed below the backward limit would make an empty range.
        const float forwardMax = std::max(currentMaxVelocity, -0.5f);
        // Sideways motion counts double. In a frame of 0.02 s, a gap of 0.01 to the right gives
        // 1.0, and a gap of 0.03 forward gives 1.5 if the top speed allows it. A frame too short
        // to divide by keeps the last velocity.
        velocity.x = std::clamp(2 * deltaPosition.x / dt, -2.0f, 2.0f);
        velocity.y = std::clamp(deltaPosition.y / dt, -0.5f, forwardMax);
    }

    if (glm::length(velocity) > MIN_MOVING_DISTANCE) {
        PushVelocity();
        AdjustTopSpeed();
        AdjustAcceleration();
    } else if (!agent->PathPending() && agent->RemainingDistance() < MIN_MOVING_DISTANCE) {
        ReturnToIdle();
    }
    Tilt();
    // A body without a working animator gets no animation step to follow.
    if (!anim || anim->IsInert()) PlaceOnAgent();
}

void AnimalMovement::AdjustTopSpeed() {
    engine::NavMeshAgent* agent = navAgent.Get();
    // The remaining distance means nothing until the path is known.
    if (agent->PathPending()) return;
    const bool far = agent->RemainingDistance() > accelerateDistThreshold;
    const float target = IsHunting || far || UseHighAcceleration ? std::min(currentMaxVelocity, RUN_TOP_SPEED)
                                                                 : WALK_TOP_SPEED;
    // Closes a share of the difference equal to the frame time: from 2 towards 6, a frame of 0.02
    // s gives 2.08.
    agent->SetSpeed(math::Lerp(agent->Speed(), target, Delta()));
}

// Works from its inputs and the tuning fields, without touching the agent. The cases are tried in
// order: hunting or arriving within 1 unit jumps straight to the instant value, and fast or near
// bodies ease towards the high one. A turn strictly between 45 and 90 degrees eases towards half
// of that, so 60 does and 90 doesn't. Anything else drops back to the original at once.
float AnimalMovement::NextAcceleration(const AccelerationInputs& in) const {
    const bool arrived = !in.pathPending && in.remainingDistance < 1;
    if (in.hunting || arrived) return INSTANT_ACCELERATION;
    const bool near = !in.pathPending && in.remainingDistance < accelerateDistThreshold;
    if (in.velocityLength > accelerateVelocityThreshold || near)
        return math::Lerp(in.current, highAcceleration, in.deltaTime);
    if (in.turnAngle > 45 && in.turnAngle < 90)
        return math::Lerp(in.current, highAcceleration / 2, in.deltaTime);
    return in.original;
}

void AnimalMovement::AdjustAcceleration() {
    engine::NavMeshAgent* agent = navAgent.Get();
    const engine::Transform& body = OwnerTransform();
    const Vector3 toTarget = agent->SteeringTarget() - body.Position();
    // A steering target on the body itself has no direction, so it counts as no turn.
    const float turn = glm::length(toTarget) > 1e-5f ? math::Angle(body.Forward(), toTarget) : 0.0f;
    agent->SetAcceleration(
        NextAcceleration({agent->Acceleration(), originalAcceleration, IsHunting, agent->PathPending(),
                          agent->RemainingDistance(), glm::length(velocity), turn, Delta()}));
}

void AnimalMovement::PlaceOnAgent() {
    // The animator's event can arrive in any state and while the component is off. During a jump
    // HandleJumping sets the position, and following the agent then would pull the body off its
    // arc.
    if (currentState != MovementState::MOVING || !IsActiveAndEnabled() || !IsSimulatedHere()) return;
    if (const auto* agent = navAgent.Get()) OwnerTransform().SetPosition(agent->NextPosition());
}

void AnimalMovement::PushVelocity() {
    engine::Animator* animator = anim.Get();
    if (!animator || animator->IsInert()) return;
    const float dt = Delta();
    for (const auto& [name, wanted] : {std::pair{"velx", velocity.x}, std::pair{"velz", velocity.y}}) {
        if (!animator->HasParameter(name)) continue;
        const float current = animator->GetFloat(name);
        if (current == wanted) continue;
        // Damping only creeps towards its target; the final snap makes the two equal, so later
        // frames skip the parameter.
        if (std::fabs(current - wanted) < VELOCITY_EPSILON)
            animator->SetFloat(name, wanted);
        else
            animator->SetFloat(name, wanted, VELOCITY_DAMP_TIME, dt);
    }
}

Vector3 AnimalMovement::GetNormal() {
    // The mask is read at each cast: the scene names its "terrain" layer when it builds the world.
    const engine::Vector3 position = OwnerTransform().Position();
    // Starts half a unit above the body's origin, so ground level with the feet still lies ahead
    // of the ray.
    const engine::Ray down(position + Vector3(0, 0.5f, 0), Vector3(0, -1, 0));
    const auto hit = engine::Physics::Raycast(down, GROUND_RAY_LENGTH, GroundMask(), false);
    if (!hit) return Vector3(0, 1, 0);
    if (const auto* terrain = hit->gameObject ? hit->gameObject->GetComponent<engine::Terrain>() : nullptr) {
        const Vector3 local = position - terrain->OwnerTransform().Position();
        // The terrain takes its position as shares of its size: 50 units in on a terrain 200 wide
        // is 0.25. Only the terrain's position is taken off, so it must stand unrotated.
        return terrain->GetInterpolatedNormal(local.x / terrain->size.x, local.z / terrain->size.z);
    }
    return hit->normal;
}

void AnimalMovement::Tilt() {
    engine::Transform& body = OwnerTransform();
    const Vector3 normal = GetNormal();
    Vector3 flat = body.Forward();
    flat.y = 0;
    // A body pointing almost straight up or down has no usable heading; the last lookRotation then
    // stays the goal.
    if (glm::length(flat) > 0.1f && glm::length(normal) > 0.1f) {
        const engine::Quaternion toGround = glm::rotation(Vector3(0, 1, 0), glm::normalize(normal));
        lookRotation = toGround * math::LookRotation(glm::normalize(flat), Vector3(0, 1, 0));
    }
    // At most one fixed step per frame, so the body eases over a sharp change of slope.
    const engine::Quaternion tilted =
        math::RotateTowards(previousRotation, lookRotation, inclineRotationPerFrame);
    const Vector3 angles = math::EulerAngles(tilted);
    // Only pitch and roll come from the slope. The yaw stays the body's own, so tilting never
    // works against the agent's turning.
    body.SetRotation(math::Euler(Vector3(angles.x, body.EulerAngles().y, angles.z)));
    previousRotation = body.Rotation();
}

// Undoes what the moving state changed on the agent and zeroes the velocity, so the next move
// starts from a walk.
void AnimalMovement::ReturnToIdle() {
    velocity = Vector2(0);
    SetBoolIfPresent(anim.Get(), "moving", false);
    PushVelocity();
    if (auto* agent = navAgent.Get()) {
        agent->SetUpdateRotation(false);
        agent->SetAcceleration(originalAcceleration);
        agent->SetSpeed(WALK_TOP_SPEED);
    }
    currentState = MovementState::IDLE;
    // Raised last, so a listener that orders a new move at once doesn't have its state overwritten
    // with idle.
    ReturnedToIdle.Raise();
}

void AnimalMovement::MoveToPosition(const Vector3& point) {
    // The order is dropped, not kept for when the animation ends.
    if (currentState == MovementState::STATIONARY_ANIM) return;
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) {
        engine::Log::Warning("'" + Owner().Name() + "' has no navigation agent to move with");
        return;
    }
    agent->SetDestination(point);
    // The agent has its new goal, but the jump runs to its end; ResumeAfterCrossing then returns
    // the body to the moving state.
    if (currentState == MovementState::JUMPING) return;
    agent->SetUpdateRotation(true);
    SetBoolIfPresent(anim.Get(), "moving", true);
    currentState = MovementState::MOVING;
}

void AnimalMovement::FaceDirection(const Vector3& direction) {
    // Turns by walking one unit that way. A zero direction can't be normalized and becomes a move
    // to the spot the body is on.
    const Vector3 way = glm::length(direction) > 0 ? glm::normalize(direction) : Vector3(0);
    MoveToPosition(OwnerTransform().Position() + way);
}

void AnimalMovement::WarpTo(const Vector3& point) {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) {
        OwnerTransform().SetPosition(point);
        return;
    }
    agent->SetEnabled(true);
    // A point off the mesh still places the body, with a warning. State and velocity are left as
    // they were.
    if (!agent->Warp(point)) {
        engine::Log::Warning("'" + Owner().Name() + "' was placed off the navigation mesh");
        OwnerTransform().SetPosition(point);
    }
}

// Leaves the state alone; a moving body goes idle through MovingStep once it has no speed and no
// distance left.
void AnimalMovement::StopMoving() {
    if (auto* agent = navAgent.Get()) {
        agent->ResetPath();
        // Standing the agent where the body is drops its speed too, so the body is at rest next frame.
        if (!agent->IsOnOffMeshLink() && agent->IsOnNavMesh()) {
            const engine::Quaternion facing = OwnerTransform().Rotation();
            // The agent's mesh point lies its base offset below the body: at height 1.2 with an
            // offset of 0.2, the warp goes to 1.0. The facing is saved around it so that stopping
            // doesn't turn the body.
            agent->Warp(OwnerTransform().Position() - Vector3(0, agent->BaseOffset(), 0));
            OwnerTransform().SetRotation(facing);
        }
    }
    velocity = Vector2(0);
    PushVelocity();
}

void AnimalMovement::SetTopSpeed(MovementSpeed speed) {
    switch (speed) {
        case MovementSpeed::Walk:
            currentMaxVelocity = WALK_TOP_SPEED;
            break;
        case MovementSpeed::Run:
            currentMaxVelocity = RUN_TOP_SPEED;
            break;
    }
}

void AnimalMovement::SetTopSpeed(float speed) {
    // A NaN or infinite limit would spread into the velocity clamp and the agent's speed.
    if (!std::isfinite(speed)) {
        engine::Log::Warning("Top speed " + std::to_string(speed) + " ignored for '" + Owner().Name() + "'");
        return;
    }
    currentMaxVelocity = speed;
}

// Only orders the move; the jump itself starts if the path crosses an off-mesh link.
void AnimalMovement::JumpOverObstacle(const Vector3&, const Vector3& end) {
    MoveToPosition(end);
}

bool AnimalMovement::CanDoStationaryAnimation() const {
    const auto* animator = anim.Get();
    // An animator without this parameter counts as not flying.
    const bool flying = animator && animator->HasParameter("flying") && animator->GetBool("flying");
    return currentState == MovementState::IDLE && !flying;
}

void AnimalMovement::PerformingStationaryAnim() {
    currentState = MovementState::STATIONARY_ANIM;
}

void AnimalMovement::StationaryAnimFinished() {
    // A late finish must not end a jump that began in the meantime.
    if (currentState == MovementState::STATIONARY_ANIM) currentState = MovementState::IDLE;
}

void AnimalMovement::LinkReached() {
    if (!IsActiveAndEnabled() || !IsSimulatedHere()) return;
    Jump();
}

Vector3 AnimalMovement::LinkEnd() const {
    return currentLinkData.valid ? currentLinkData.endPos : OwnerTransform().Position();
}

void AnimalMovement::Jump() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    // Copied at the start, because HandleJumping reads the link's end on every frame.
    currentLinkData = agent->CurrentOffMeshLinkData();
    agent->Stop();
    agent->SetUpdateRotation(false);
    // Two clocks: the first restarts with each phase, the second runs on across take-off and
    // flight.
    currentJumpTime = preLandingTime = 0;
    currentJumpState = JumpState::TAKE_OFF;
    const engine::Transform& body = OwnerTransform();
    jumpInitialPos = body.Position();
    jumpInitialRot = body.Rotation();
    const Vector3 way = LinkEnd() - jumpInitialPos;
    // With no distance to cover there is no direction to face, so the body keeps its rotation.
    jumpDesiredRot = glm::length(way) > 1e-5f ? math::LookRotation(way) : jumpInitialRot;
    SetBoolIfPresent(anim.Get(), "jumping", true);
    currentState = MovementState::JUMPING;
}

void AnimalMovement::HandleJumping() {
    engine::Transform& body = OwnerTransform();
    const Vector3 end = LinkEnd();
    const float flight = takeOffDuration + inAirDuration;
    Vector3 position = body.Position();
    switch (currentJumpState) {
        case JumpState::TAKE_OFF: {
            const float share = Fraction(currentJumpTime, takeOffDuration);
            body.SetRotation(math::Slerp(jumpInitialRot, jumpDesiredRot, share));
            // Progress is measured over take-off and flight together, so the speed doesn't change
            // between them. With 0.7 s and 1.1 s, the take-off ends 0.7 / 1.8, or about 39%, of
            // the way across.
            position = math::Lerp(jumpInitialPos, end, Fraction(preLandingTime, flight));
            if (share >= 1) {
                currentJumpTime = 0;
                currentJumpState = JumpState::IN_AIR;
            }
            break;
        }
        case JumpState::IN_AIR: {
            const float share = Fraction(currentJumpTime, inAirDuration);
            // The sine lifts the body from 0 to JUMP_HEIGHT halfway through this phase and back to
            // 0 at its end, which meets the landing without a step.
            position = math::Lerp(jumpInitialPos, end, Fraction(preLandingTime, flight)) +
                       Vector3(0, JUMP_HEIGHT * std::sin(std::numbers::pi_v<float> * share), 0);
            if (share >= 1) {
                currentJumpTime = 0;
                currentJumpState = JumpState::LANDING;
                // The landing runs one unit on from the link's end, the way the body faces.
                jumpEndPos = end + body.Forward();
            }
            break;
        }
        case JumpState::LANDING: {
            const float share = Fraction(currentJumpTime, landingDuration);
            position = math::Lerp(end, jumpEndPos, share);
            if (share >= 1) JumpFinished();
            break;
        }
    }
    body.SetPosition(position);
    currentJumpTime += Delta();
    preLandingTime += Delta();
}

void AnimalMovement::ResumeAfterCrossing() {
    engine::NavMeshAgent* agent = navAgent.Get();
    const engine::Transform& body = OwnerTransform();
    if (agent) {
        // The link is completed before the agent is let go again, and only then may it turn the
        // body.
        agent->CompleteOffMeshLink();
        agent->SetNextPosition(body.Position() + 0.1f * body.Forward());
        agent->SetStopped(false);
        agent->SetUpdateRotation(true);
    }
    currentLinkData = {};
    // Tilt doesn't run during a jump, so its starting rotation is out of date by now and would
    // swing the body back.
    previousRotation = body.Rotation();
    currentState = MovementState::MOVING;
}

void AnimalMovement::JumpFinished() {
    ResumeAfterCrossing();
    SetBoolIfPresent(anim.Get(), "jumping", false);
}

}  // namespace Kestrune
