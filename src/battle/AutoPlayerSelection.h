#pragma once

#include <memory>

#include "battle/IPlayerActionSelection.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class BattleAI;

// Chooses for the player's side by the opponent's rules, as a headless battle needs: after
// `choiceDelay` of game time the member's action is chosen like an opponent's and handed over as a
// player's (quick-time events, camera, card).
class AutoPlayerSelection : public engine::Component, public IPlayerActionSelection {
public:
    float choiceDelay = 0.5f;
    engine::Ref<BattleAI> chooser;

    void Initialize(BattleArenaResource& arena) override;
    void StartEntitySelectionSequence(BattleEntityController& combatant) override;
    void AbortSelectionSequence(IBattleCombatant& combatant) override;
    void Cleanup() override;
    engine::Sink<std::shared_ptr<ActionParams>>& SelectionFinished() override { return selectionFinished_; }

private:
    engine::Routine Choose(engine::Ref<BattleEntityController> combatant);

    engine::Event<AutoPlayerSelection, std::shared_ptr<ActionParams>> selectionFinished_;
    engine::RoutineHandle choosing_;
    const IBattleCombatant* choosingFor_ = nullptr;
};

}  // namespace Kestrune
