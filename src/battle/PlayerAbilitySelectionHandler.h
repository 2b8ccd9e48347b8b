#pragma once

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class AbilityCardBank;
class AbilitySelectionUI;
class IBattleCombatant;

// Fills the ability bar for the combatant whose turn it is (the learned slots, their card counts, the
// locked look of an ability without cards) and passes on a choice only when it can be paid: a card
// ability without cards is refused with a toast and the bar stays.
class PlayerAbilitySelectionHandler : public engine::Component {
public:
    static constexpr const char* NO_CARDS_TERM = "InfoLabel_NoCards";

    // Editor data.
    engine::Ref<AbilitySelectionUI> abilitySelectionUI;
    // Left unset, the game model's.
    AbilityCardBank* cardBank = nullptr;

    engine::Event<PlayerAbilitySelectionHandler, Abilities> AbilitySelected;

    void OnCreate() override;

    void ShowAbilitySelectionUI(const IBattleCombatant& combatant);
    void OnAbilitySelected(Abilities ability);
    void HideAbilitySelection();
    void RaiseAbilitySelected(Abilities ability) { AbilitySelected.Raise(ability); }

private:
    AbilityCardBank* Bank() const;

    engine::Connection barSelection_;
};

}  // namespace Kestrune
