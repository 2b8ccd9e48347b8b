#pragma once

#include "engine/Event.h"

namespace Kestrune {

// What a combatant's controller asks of the overlay over its body (the health and time bars, made by
// the battle's overlay manager).
class IBattleEntityOverlay {
public:
    virtual ~IBattleEntityOverlay() = default;

    // The time bar at once: 0 empty, 1 full.
    virtual void SetTimeBar(float fill) = 0;
    // The health bar moves to that health with its animation.
    virtual void SetHealth(int health, int totalHealth) = 0;
    // Its follow target is visible: a death waits for the health bar to run empty.
    virtual bool OnScreen() const = 0;
    virtual engine::Sink<>& HealthBarDepleted() = 0;
    // The overlay goes with its combatant's death.
    virtual void DestroyOverlay() = 0;
};

}  // namespace Kestrune
