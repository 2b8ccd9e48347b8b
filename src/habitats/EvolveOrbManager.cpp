/*
 * Moves the orb to a given point and back through two chained real-time delays, with the trail on
 * and Busy() true meanwhile. TransformAndMoveOrb starts the chain, ExplodeOrbAndComeBack runs on
 * landing and SetOrbBackToNormal ends it. The return point is where the orb was when OnBegin ran,
 * so it must be set and in place by then.
 */
#include "habitats/EvolveOrbManager.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"

namespace Kestrune {

void EvolveOrbManager::OnBegin() {
    if (orb) orbOriginalPosition = orb->transform.Position();
}

// Without a renderer a jump is its landing: the orb is put down where the jump ends, when it ends.
void EvolveOrbManager::TransformAndMoveOrb(const engine::Vector3& finalPosition) {
    if (!orb) return;
    // Set at once, not on landing; it clears about 3 s later, after 1 s out and 2 s back.
    busy = true;
    if (orbTrailParticle) orbTrailParticle->SetActive(true);
    engine::Ref<EvolveOrbManager> self = this;
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [self, finalPosition] {
            if (!self || !self->orb) return;
            self->orb->transform.SetPosition(finalPosition);
            self->ExplodeOrbAndComeBack();
        },
        JUMP_TO_STAGE_SECONDS);
}

void EvolveOrbManager::ExplodeOrbAndComeBack() {
    engine::Ref<EvolveOrbManager> self = this;
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [self] {
            if (!self || !self->orb) return;
            self->orb->transform.SetPosition(self->orbOriginalPosition);
            self->SetOrbBackToNormal();
        },
        JUMP_BACK_SECONDS);
}

void EvolveOrbManager::SetOrbBackToNormal() {
    if (orbTrailParticle) orbTrailParticle->SetActive(false);
    busy = false;
}

}  // namespace Kestrune
