/*
 * Relays flying and lying-down changes from whichever wolf is current. OnCreate subscribes to the
 * hub, whose notices move the two wolf subscriptions to the new body.
 */
#include "wolves/bodies/AnimalAnimStateMonitor.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/currencies/IOversightHub.h"

namespace Kestrune {

void AnimalAnimStateMonitor::OnCreate() {
    IOversightHub* hub = IOversightHub::Find(Owner().OwnerEngine());
    if (!hub) {
        engine::Log::Warning(
            "AnimalAnimStateMonitor: no OversightModel in the scene; the player's wolf is not followed");
        return;
    }
    hubConnection_ = hub->CurrentWolfChanged().Subscribe(
        [this](engine::Transform& wolf) { OnCurrentCharacterChanged(wolf); });
}

void AnimalAnimStateMonitor::OnCurrentCharacterChanged(engine::Transform& newCharacter) {
    // Both links are cut before the lookups, so the old wolf stops reporting even when the new one
    // lacks one of the components.
    flyingConnection_.Disconnect();
    lyingConnection_.Disconnect();
    engine::GameObject& body = newCharacter.Owner();
    if (auto* flying = body.GetComponent<FlyingAnimalMovement>())
        flyingConnection_ = flying->OnFlyingStateChanged.Subscribe([this](bool value) {
            // Listeners should use the value passed: isFlying_ is written only after Raise
            // returns.
            AnimalFlyingStateChanged.Raise(value);
            isFlying_ = value;
        });
    if (auto* stationary = body.GetComponent<HorseStationaryAnimator>())
        lyingConnection_ = stationary->LyingStateChanged.Subscribe([this](bool value) {
            AnimalLyingStateChanged.Raise(value);
            isLyingDown_ = value;
        });
    // Holds the body followed now, which is the previous one at the next change.
    previousCharacter = &body;
}

}  // namespace Kestrune
