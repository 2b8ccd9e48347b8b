/*
 * Reports each escort wolf that enters the trigger through DestinationReached, until
 * AllHorsesReachedDestination closes the destination and stops its effect.
 */
#include "world/FollowDestination.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "world/FollowPlayer.h"

namespace Kestrune {

void FollowDestination::OnBegin() {
    const auto& children = OwnerTransform().Children();
    // Only the first child is searched for the effect; without one, there is simply nothing to
    // stop later.
    if (!children.empty()) particleEffect = children.front()->Owner().GetComponent<engine::ParticleSystem>();
}

void FollowDestination::OnTriggerEnter(engine::Collider& other) {
    // Arrivals are not remembered here, so a wolf that leaves and enters again is reported again.
    if (allHorsesPresent || other.Owner().Tag() != "NPC") return;
    if (FollowPlayer* follower = other.Owner().GetComponent<FollowPlayer>())
        DestinationReached.Raise(*this, *follower);
}

void FollowDestination::AllHorsesReachedDestination() {
    if (engine::ParticleSystem* effect = particleEffect.Get()) effect->Stop();
    allHorsesPresent = true;
}

}  // namespace Kestrune
