#pragma once

#include <memory>
#include <vector>

#include "abilities/Abilities.h"
#include "battle/IPlayerActionSelection.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class ActionParams;
class AbilitySelectionUI;
class BattleAbility;
class BattleArenaResource;
class BattleCamera;
class BattleEntityController;
class IBattleCombatant;
class IBattleTargetPicker;
class IBattleTeam;
class PlayerAbilitySelectionHandler;

// Runs the player's choice for one combatant: an ability from the bar, then an opponent tapped under
// its arrow (heal and shield pick the most hurt allies by themselves), and hands the finished choice
// to whoever listens to SelectionFinished. One selection at a time; the next one starts anew.
class PlayerActionSelectionHandler : public engine::Component, public IPlayerActionSelection {
public:
    static constexpr int PLAYER_TEAM = 0;
    static constexpr int OPPONENT_TEAM = 1;

    // Editor data.
    engine::Ref<AbilitySelectionUI> abilitySelectionUI;
    engine::Ref<PlayerAbilitySelectionHandler> abilitySelectionHandler;

    engine::Event<PlayerActionSelectionHandler> TargetSelected;

    // IPlayerActionSelection: the turn engine's calls.
    void Initialize(BattleArenaResource& arena) override;
    void StartEntitySelectionSequence(BattleEntityController& combatant) override;
    // Ends the selection when the removed combatant is the one choosing.
    void AbortSelectionSequence(IBattleCombatant& combatant) override;
    void Cleanup() override;
    engine::Sink<std::shared_ptr<ActionParams>>& SelectionFinished() override { return selectionFinished_; }

    // The battle's sides and the taps on its combatants.
    void Initialize(IBattleTeam& playerTeam, IBattleTeam& opponentTeam, IBattleTargetPicker* camera);
    void StartEntitySelectionSequence(IBattleCombatant& combatant);
    void StoreSelectedTarget(const std::vector<IBattleCombatant*>& targets);
    void EndSelectSequence();

    IBattleCombatant* Caster() const { return caster_; }
    bool ChoosingAbility() const { return abilityConnection_.Connected(); }
    bool ChoosingTarget() const { return targetConnection_.Connected(); }

    // The `count` members of the side with the most health lost, ties in list order.
    static std::vector<IBattleCombatant*> MostHurt(const IBattleTeam& team, int count);

    PlayerActionSelectionHandler();
    ~PlayerActionSelectionHandler() override;

private:
    void OnAbilitySelected(Abilities ability);
    void StartTargetSelectSequence();
    void StopListening();

    class CameraPicker;

    std::unique_ptr<CameraPicker> cameraPicker_;
    engine::Event<PlayerActionSelectionHandler, std::shared_ptr<ActionParams>> selectionFinished_;
    IBattleTeam* playerTeam_ = nullptr;
    IBattleTeam* opponentTeam_ = nullptr;
    IBattleTargetPicker* camera_ = nullptr;
    IBattleCombatant* caster_ = nullptr;
    std::shared_ptr<BattleAbility> ability_;
    std::vector<IBattleCombatant*> selectedTargets_;
    engine::Connection abilityConnection_;
    engine::Connection targetConnection_;
    engine::Connection arrowConnection_;
};

}  // namespace Kestrune
