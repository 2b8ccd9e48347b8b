/*
 * Flies its object in a straight line to a fixed point and ends the flight once, either by
 * distance or by touching the target's collider. Arrival raises ReachedTarget, stops the particles
 * and removes the object after a delay.
 */
#include "battle/RayParticle.h"

#include <glm/geometric.hpp>

#include "battle/BattleEntityController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Kestrune {

void RayParticle::OnCreate() {
    particleSys_ = Owner().GetComponent<engine::ParticleSystem>();
}

void RayParticle::SetTarget(BattleEntityController& target, const engine::Vector3& offset) {
    target_ = &target;
    // The position is read once, so a target that moves later is not followed.
    SetDestination(target.Position() + offset);
}

void RayParticle::SetDestination(const engine::Vector3& point) {
    destination_ = point;
    // At zero distance there is no direction to look in, so the rotation stays.
    if (glm::length(point - OwnerTransform().Position()) > 0) OwnerTransform().LookAt(point);
}

float RayParticle::DistanceToTarget() const {
    return glm::length(destination_ - OwnerTransform().Position());
}

void RayParticle::OnFrame() {
    if (reachedDestination_) return;
    engine::Transform& transform = OwnerTransform();
    const engine::Vector3 offset = destination_ - transform.Position();
    const float distance = glm::length(offset);
    const float step = speed * engine::Time::DeltaTime();
    // The last step is cut to land on the point: with 3 units left and a step of 5 the object
    // moves 3. This also keeps a distance of 0 out of the division.
    transform.SetPosition(distance <= step ? destination_ : transform.Position() + offset / distance * step);
    if (DistanceToTarget() < REACHED_TARGET_THRESHOLD) ReachedDestination();
}

void RayParticle::OnTriggerEnter(engine::Collider& other) {
    if (reachedDestination_) return;
    BattleEntityController* target = target_.Get();
    // With only a destination set there is no target to match, and distance alone ends the flight.
    if (target && other.Owner().GetComponent<BattleEntityController>() == target) ReachedDestination();
}

void RayParticle::ReachedDestination() {
    // Set before the raise, so later frames and touches during the removal delay do not report the
    // arrival again.
    reachedDestination_ = true;
    ReachedTarget.Raise(*this);
    if (engine::ParticleSystem* system = particleSys_.Get()) system->Stop(true);
    engine::Destroy(&Owner(), REMOVE_DELAY);
}

}  // namespace Kestrune
