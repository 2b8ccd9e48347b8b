#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Kestrune {

// Follows the player's wolf and relays its flying and lying-down changes to the world's overlays.
class AnimalAnimStateMonitor : public engine::Component {
public:
    // Follows the hub's current wolf; the hub is built before the monitor.
    void OnCreate() override;

    // The hub's notice of a new current wolf: moves the handlers from the previous wolf to this one.
    void OnCurrentCharacterChanged(engine::Transform& newCharacter);

    bool isFlying() const { return isFlying_; }
    bool isLyingDown() const { return isLyingDown_; }

    engine::Event<AnimalAnimStateMonitor, bool> AnimalFlyingStateChanged;
    engine::Event<AnimalAnimStateMonitor, bool> AnimalLyingStateChanged;
    engine::Ref<engine::GameObject> previousCharacter;

private:
    engine::Connection hubConnection_;
    engine::Connection flyingConnection_;
    engine::Connection lyingConnection_;
    bool isFlying_ = false;
    bool isLyingDown_ = false;
};

}  // namespace Kestrune
