/*
 * Follows the flying and lying state of the current body, passing changes on through its own
 * events and remembering the last value of each.
 */
#include "wolves/AnimalAnimStateMonitor.h"

#include "engine/GameObject.h"
#include "wolves/HorseStationaryAnimator.h"
#include "wolves/neighbours/FlyingAnimalMovement.h"

namespace Kestrune {

void AnimalAnimStateMonitor::OnCurrentCharacterChanged(engine::Transform& newCharacter) {
    // Both old subscriptions end first; otherwise a new body lacking one of the components would
    // leave the old body still reporting.
    flyingConnection_.Disconnect();
    lyingConnection_.Disconnect();
    engine::GameObject& body = newCharacter.Owner();
    if (auto* flying = body.GetComponent<FlyingAnimalMovement>())
        flyingConnection_ = flying->OnFlyingStateChanged.Subscribe([this](bool value) {
            AnimalFlyingStateChanged.Raise(value);
            isFlying_ = value;
        });
    if (auto* stationary = body.GetComponent<HorseStationaryAnimator>())
        lyingConnection_ = stationary->LyingStateChanged.Subscribe([this](bool value) {
            AnimalLyingStateChanged.Raise(value);
            isLyingDown_ = value;
        });
    previousCharacter = &body;
}

}  // namespace Kestrune
