/*
 * Puts the wolf into its lying pose at the start, tracks through the trigger whether the local
 * player's wolf is close, and uses that flag to decide what Heal() does. The animators are looked
 * up once in OnBegin, and a missing one just leaves out its part of the animation.
 */
#include "world/InjuredHorse.h"

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "ui/widgets/UIFollowTarget.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "world/EscortContact.h"

namespace Kestrune {

void InjuredHorse::OnBegin() {
    if (auto* agent = Owner().GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    MakeEscortBody(Owner());
    stationaryAnimator = Owner().GetComponent<HorseStationaryAnimator>();
    if (HorseStationaryAnimator* animator = stationaryAnimator.Get()) animator->LieDownSwitch();
    idleAnimator = Owner().GetComponent<DisplayHorseAnimator>();
}

void InjuredHorse::OnTriggerEnter(engine::Collider& other) {
    if (LocalPlayerWolf(other)) playerIsNearby = true;
}

void InjuredHorse::OnTriggerExit(engine::Collider& other) {
    if (LocalPlayerWolf(other)) playerIsNearby = false;
}

// LieDownSwitch is a toggle: the call in OnBegin lays the wolf down and this one raises it, so the
// number of calls matters.
void InjuredHorse::Heal() {
    if (playerIsNearby) {
        if (HorseStationaryAnimator* animator = stationaryAnimator.Get()) animator->LieDownSwitch();
        if (DisplayHorseAnimator* idle = idleAnimator.Get())
            idle->SetCharacterToAnimate(WolfCharacterAnimDataFactory::GetGroundedWolfAnimationData());
    }
    // Raised for a failed attempt too, with false when the player is not near, so handlers must
    // check the flag before counting a heal.
    HealedHorse.Raise(*this, playerIsNearby);
}

}  // namespace Kestrune
