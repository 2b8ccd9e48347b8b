#pragma once

#include <memory>

#include "engine/Event.h"

namespace Kestrune {

class ActionParams;
class BattleArenaResource;
class BattleEntityController;
class IBattleCombatant;

// The player's choice of an action for a member of team 0 whose turn has come: the battle screen's
// ability buttons and target taps, or a scripted chooser in headless battles. The turn engine wires
// `SelectionFinished` to the action queue for the length of one battle.
class IPlayerActionSelection {
public:
    virtual ~IPlayerActionSelection() = default;

    virtual void Initialize(BattleArenaResource& arena) = 0;
    virtual void StartEntitySelectionSequence(BattleEntityController& combatant) = 0;
    // The combatant left its side: a choice under way for it is dropped.
    virtual void AbortSelectionSequence(IBattleCombatant& combatant) = 0;
    // The battle ended: every choice under way is dropped.
    virtual void Cleanup() = 0;
    virtual engine::Sink<std::shared_ptr<ActionParams>>& SelectionFinished() = 0;
};

}  // namespace Kestrune
