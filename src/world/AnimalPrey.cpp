/*
 * Runs one creature as a state machine: OnFrame watches for the condition that ends the current
 * state, and GoToState stores the new state and carries out its entry actions once. AnimalMovement
 * does the moving, while the NavMeshAgent is only asked how much of the path remains. A pause ends
 * in a walk to a waypoint, and the movement's ReturnedToIdle event brings the creature back to a
 * pause. A route has to be assigned after OnCreate, because the warp to its first waypoint needs
 * the movement component found there.
 */
#include "world/AnimalPrey.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "locomotion/AnimalMovement.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/PatrolArea.h"
#include "world/PlayerSpawner.h"
#include "world/PreyActivityRoute.h"
#include "world/PreyOverlay.h"
#include "world/SinkAndDestroy.h"

namespace Kestrune {

namespace {

// Looked up afresh on each call, so no stale pointer is kept; null when there is no spawner, which
// both callers check.
engine::GameObject* PlayerWolf() {
    PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find();
    return spawner ? spawner->PlayerHorse() : nullptr;
}

}  // namespace

PreyActivityRoute* AnimalPrey::ActivityRoute() const {
    return activityRoute.Get();
}

PreyOverlay* AnimalPrey::Overlay() const {
    return overlay.Get();
}

void AnimalPrey::SetOverlay(PreyOverlay* value) {
    overlay = value;
}

engine::GameObject* AnimalPrey::CurrentEscapePoint() const {
    return currentEscapePoint.Get();
}

AnimalMovement* AnimalPrey::Movement() const {
    return preyMovement.Get();
}

FloatingDamageOverlay* AnimalPrey::DamageOverlay() const {
    return floatingDamageOverlay.Get();
}

// preyType must be set before this runs, because it picks the meat range. Without a reward for
// that type, MinMeat and MaxMeat keep their values.
void AnimalPrey::OnCreate() {
    if (const auto meat = DifficultyCurves::GetHuntMeatReward(preyType)) {
        MinMeat = meat->minimum;
        MaxMeat = meat->maximum;
    }
    preyMovement = Owner().GetComponent<AnimalMovement>();
    if (AnimalMovement* movement = preyMovement.Get()) movement->IsLocal = true;
    // Has to follow the lookup of preyMovement, since the subscription is made on that component.
    SubscribeToIdle();
    navAgent = Owner().GetComponent<engine::NavMeshAgent>();
    sinkAndDestroy = Owner().GetComponent<SinkAndDestroy>();
}

void AnimalPrey::SubscribeToIdle() {
    if (AnimalMovement* movement = preyMovement.Get())
        returnedToIdle_ = movement->ReturnedToIdle.Subscribe([this] { GoToIdle(); });
}

AnimalPreyEventArgs AnimalPrey::Args() {
    return AnimalPreyEventArgs(this, activityRoute.Get());
}

void AnimalPrey::OnFrame() {
    switch (currentPreyState) {
        case PreyState::IDLE:
            currentIdlingTime += engine::Time::DeltaTime();
            // With no patrol area on the route, this call ends in IDLE again with a new timer, so
            // the state is read afresh below.
            if (currentIdlingTime >= idleTime) GoToState(PreyState::PATROLLING);
            // A creature may be scared in the frame its pause ends.
            if (currentPreyState == PreyState::IDLE || currentPreyState == PreyState::PATROLLING)
                CheckForWolf();
            break;
        case PreyState::PATROLLING:
            CheckForWolf();
            break;
        case PreyState::HUNTED:
            // A hunted creature passes two thresholds: below 8 left on the path it is approaching,
            // below 1 it has escaped. A fleeing one has only the second and raises no
            // ApproachingEscape.
            if (PathEndsWithin(escapeTriggerDistance)) GoToState(PreyState::APPROACHING_ESCAPE);
            break;
        case PreyState::FLEEING:
        case PreyState::APPROACHING_ESCAPE:
            if (PathEndsWithin(escapeFinishedDistance)) GoToState(PreyState::ESCAPED);
            break;
        case PreyState::ESCAPED:
        case PreyState::DEAD:
            break;
    }
}

// False while a path is still pending, so that a distance read before the new path is ready cannot
// end a run. Without an agent it is false too, and the distance states do not advance.
bool AnimalPrey::PathEndsWithin(float distance) const {
    const engine::NavMeshAgent* agent = navAgent.Get();
    return agent && !agent->PathPending() && agent->RemainingDistance() < distance;
}

void AnimalPrey::CheckForWolf() {
    if (!canBeScared) return;
    engine::GameObject* wolf = PlayerWolf();
    if (wolf && IsWithinSqrDistanceOfPoint(wolf->transform.Position(), fleeWolfDistance)) StartFleeing();
}

void AnimalPrey::GoToState(PreyState state) {
    // Stored before the entry actions, so event handlers and a nested GoToState from Patrol
    // already see the new state.
    currentPreyState = state;
    AnimalMovement* movement = preyMovement.Get();
    switch (state) {
        case PreyState::IDLE:
            PrepareIdleTimer();
            break;
        case PreyState::PATROLLING:
            Patrol();
            break;
        case PreyState::FLEEING:
            if (!ChooseEscapePoint()) break;
            RunTowardsEscapePoint();
            if (auto* damage = floatingDamageOverlay.Get())
                damage->SpawnMessage("!", engine::Color{1, 0, 0, 1});
            break;
        case PreyState::HUNTED:
            // A point chosen earlier, for example while fleeing, is kept; a new one is picked only
            // when none is set or it is gone.
            if (!currentEscapePoint) ChooseEscapePoint();
            RunTowardsEscapePoint();
            // From here on, the movement coming to rest must not send the creature back to IDLE in
            // the middle of the hunt.
            returnedToIdle_.Disconnect();
            if (PreyOverlay* tap = overlay.Get()) tap->DestroyOverlay();
            break;
        case PreyState::APPROACHING_ESCAPE:
            if (movement) movement->IsHunting = true;
            ApproachingEscape.Raise(*this, Args());
            break;
        case PreyState::ESCAPED:
            if (movement) movement->IsHunting = false;
            returnedToIdle_.Disconnect();
            Escaped.Raise(*this, Args());
            // The owner outlives the Escaped event by the delay, so handlers can still use the
            // creature.
            engine::Destroy(&Owner(), ESCAPED_REMOVAL_DELAY);
            break;
        case PreyState::DEAD:
            if (movement) {
                movement->IsHunting = false;
                movement->StopMoving();
            }
            // A creature with a HorseStationaryAnimator dies through it; the plain animator
            // trigger serves the others.
            if (auto* wolf = Owner().GetComponent<HorseStationaryAnimator>())
                wolf->Die();
            else if (auto* animator = Owner().GetComponent<engine::Animator>())
                animator->SetTrigger("die");
            if (SinkAndDestroy* sink = sinkAndDestroy.Get()) sink->SinkAndDestroyObj();
            // Raised last, when the creature has stopped and its state reads DEAD, which lets a
            // listener treat its route as free.
            Died.Raise(*this, Args());
            break;
    }
}

void AnimalPrey::Patrol() {
    PreyActivityRoute* route = activityRoute.Get();
    if (!route) return;
    PatrolArea* area = route->GetPatrolArea();
    if (!area) {
        GoToState(PreyState::IDLE);
        return;
    }
    // Picks a waypoint other than the last one, so the creature does not walk to where it already
    // stands. With 3 waypoints and index 1 the next is 0 or 2; with fewer than 2 it is 0.
    targetWaypointIndice =
        area->cWaypoints >= 2 ? GetRandomUnusedValue(targetWaypointIndice, 0, area->cWaypoints) : 0;
    if (engine::GameObject* waypoint = area->Waypoint(targetWaypointIndice))
        MoveTowardsPoint(waypoint->transform.Position());
}

bool AnimalPrey::ChooseEscapePoint() {
    PreyActivityRoute* route = activityRoute.Get();
    if (!route || route->viableEscapePoints.empty()) {
        engine::Log::Error("Creature " + Owner().Name() +
                           " has no escape point on its route; it stays where it is");
        return false;
    }
    engine::GameObject* wolf = PlayerWolf();
    const float wolfAngle = wolf ? CalculateAngleToPoint(wolf->transform.Position()) : 0;
    engine::GameObject* best = route->viableEscapePoints.front().Get();
    // Starts below any possible difference, so the first live point always replaces the front
    // entry, whose ref may be gone. With the wolf at angle 10 and points at 30 and 150, the
    // differences are 20 and 140 and the second point wins; a tie keeps the earlier one.
    float bestDifference = -1;
    for (const auto& point : route->viableEscapePoints) {
        if (!point) continue;
        const float difference = std::abs(CalculateAngleToPoint(point->transform.Position()) - wolfAngle);
        if (difference > bestDifference) {
            best = point.Get();
            bestDifference = difference;
        }
    }
    currentEscapePoint = best;
    return best != nullptr;
}

void AnimalPrey::StartRunning() {
    if (AnimalMovement* movement = preyMovement.Get()) movement->IsHunting = true;
    GoToState(PreyState::HUNTED);
}

void AnimalPrey::StartFleeing() {
    if (PreyOverlay* tap = overlay.Get()) tap->DestroyOverlay();
    // A creature already fleeing keeps its escape point and shows no second message, though its
    // overlay is removed either way.
    if (currentPreyState == PreyState::FLEEING) return;
    if (AnimalMovement* movement = preyMovement.Get()) movement->IsHunting = true;
    GoToState(PreyState::FLEEING);
}

void AnimalPrey::Kill() {
    GoToState(PreyState::DEAD);
}

// Holds only until the next RunTowardsPoint or MoveTowardsPoint, which set their own top speed.
void AnimalPrey::ToggleSpeedUp(bool on) {
    if (AnimalMovement* movement = preyMovement.Get()) movement->SetTopSpeed(on ? SPEED_UP_ON : SPEED_UP_OFF);
}

void AnimalPrey::RunTowardsEscapePoint() {
    if (engine::GameObject* point = currentEscapePoint.Get()) RunTowardsPoint(point->transform.Position());
}

void AnimalPrey::RunTowardsPoint(const engine::Vector3& point) {
    if (AnimalMovement* movement = preyMovement.Get()) {
        movement->MoveToPosition(point);
        movement->SetTopSpeed(HUNT_SPEED);
    }
}

void AnimalPrey::MoveTowardsPoint(const engine::Vector3& point) {
    if (AnimalMovement* movement = preyMovement.Get()) {
        movement->MoveToPosition(point);
        movement->SetTopSpeed(PATROL_SPEED);
    }
}

// Places the creature on a random waypoint at once. The index is remembered, so the first patrol
// leads to a different waypoint where the area has several. A null route just clears the
// reference.
void AnimalPrey::AssignActivityRoute(PreyActivityRoute* route) {
    activityRoute = route;
    PatrolArea* area = route ? route->GetPatrolArea() : nullptr;
    if (!area) return;
    targetWaypointIndice = area->GetRandomWaypointIndex();
    if (engine::GameObject* waypoint = area->Waypoint(targetWaypointIndice))
        if (AnimalMovement* movement = preyMovement.Get()) movement->WarpTo(waypoint->transform.Position());
}

void AnimalPrey::InitializeDmgOverlay(FloatingDamageOverlay* damageOverlay) {
    floatingDamageOverlay = damageOverlay;
}

void AnimalPrey::GoToIdle() {
    GoToState(PreyState::IDLE);
}

void AnimalPrey::Destroy() {
    engine::Destroy(&Owner());
}

void AnimalPrey::PrepareIdleTimer() {
    currentIdlingTime = 0;
    // Drawn anew for each pause, which keeps creatures from moving in step.
    idleTime = engine::Random::Shared().Range(minIdleTime, maxIdleTime);
}

// Adds a trail point only after enough movement. The limit is compared with a squared distance: at
// 10, a move of 3 gives 9 and adds nothing, a move of 4 gives 16 and adds a point. The first point
// is always added.
void AnimalPrey::UpdatePreyTrail() {
    const engine::Vector3 position = OwnerTransform().Position();
    if (!preyTrail.empty() &&
        glm::dot(position - previousWPPosition, position - previousWPPosition) <= trailWaypointDropDis)
        return;
    preyTrail.push_back(position);
    previousWPPosition = position;
}

int AnimalPrey::GetRandomUnusedValue(int previous, int min, int max) {
    // max is treated as exclusive, so a range this small holds a single value at most, and the
    // loop below could otherwise never find a different one.
    if (max - min < 2) return min;
    int value = previous;
    while (value == previous) value = engine::Random::Shared().Range(min, max);
    return value;
}

float AnimalPrey::CalculateAngleToPoint(const engine::Vector3& point) const {
    const engine::Transform& body = OwnerTransform();
    const engine::Vector3 toPoint = point - body.Position();
    // A zero-length vector has no direction to measure an angle against.
    if (glm::dot(toPoint, toPoint) == 0) return 0;
    return engine::math::Angle(body.Forward(), toPoint);
}

// limit is already squared, which saves a square root. For 40 the radius is about 6.3: an offset
// of (6, 0, 1) gives 37 and is inside, (6, 0, 2) gives exactly 40 and is not.
bool AnimalPrey::IsWithinSqrDistanceOfPoint(const engine::Vector3& point, float limit) const {
    const engine::Vector3 offset = point - OwnerTransform().Position();
    return glm::dot(offset, offset) < limit;
}

}  // namespace Kestrune
