#pragma once

#include <vector>

#include "engine/Event.h"

namespace Kestrune {

class IBattleCombatant;

// What the player's target choice asks of the battle camera: taps on the combatants of one side.
class IBattleTargetPicker {
public:
    virtual ~IBattleTargetPicker() = default;

    // While on, a tap on a combatant of `selectableTeam` raises InteractionMade with it alone.
    virtual void SetTargetInteraction(bool on, int selectableTeam) = 0;
    virtual engine::Sink<const std::vector<IBattleCombatant*>&>& InteractionMade() = 0;
};

}  // namespace Kestrune
