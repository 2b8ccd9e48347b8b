/*
 * Fills the bar's buttons from a combatant's ability set and filters the choices that come back.
 * OnCreate ties the bar's event to OnAbilitySelected, which raises this component's own
 * AbilitySelected for the claw or for an ability with a card left. The card bank is looked up on
 * each use, and both the filling and the filter treat a missing bank as no cards.
 */
#include "battle/PlayerAbilitySelectionHandler.h"

#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityCardBank.h"
#include "abilities/AbilityResource.h"
#include "battle/AbilityButton.h"
#include "battle/AbilitySelectionUI.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "engine/GameObject.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/IOversightHub.h"

namespace Kestrune {

void PlayerAbilitySelectionHandler::OnCreate() {
    if (!abilitySelectionUI) return;
    barSelection_ = abilitySelectionUI->AbilitySelected.Subscribe(
        [this](Abilities ability) { OnAbilitySelected(ability); });
    for (const auto& button : abilitySelectionUI->abilityButtons)
        if (button) button->Owner().SetActive(false);
}

AbilityCardBank* PlayerAbilitySelectionHandler::Bank() const {
    // A bank assigned to the component wins over the hub's; the result is null when neither is
    // there.
    if (cardBank) return cardBank;
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    return hub ? hub->GetAbilityCardBank() : nullptr;
}

void PlayerAbilitySelectionHandler::ShowAbilitySelectionUI(const IBattleCombatant& combatant) {
    if (!abilitySelectionUI) return;
    const AbilitySet& set = combatant.BattleEntityData().AbilitySet();
    AbilityCardBank* bank = Bank();
    std::vector<int> excluded;
    const auto& buttons = abilitySelectionUI->abilityButtons;
    for (int slot = 0; slot < static_cast<int>(buttons.size()); ++slot) {
        AbilityButton* button = buttons[static_cast<std::size_t>(slot)].Get();
        if (!button) continue;
        // This loop switches no button back on; MoveIn receives the levels and the excluded slots
        // once the loop is done.
        button->Owner().SetActive(false);
        const std::optional<Abilities> ability = set.AbilityInSlot(slot);
        // An empty slot and a slot at level 0 are treated alike: no card label, and the slot is
        // excluded.
        if (ability && set.LevelOfSlot(slot) > 0) {
            button->SetAbility(*ability);
            if (AbilityCardBank::DoesAbilityUseCards(*ability)) {
                const int count = bank ? bank->GetNumberOfAbilityCards(*ability) : 0;
                button->SetCardCount(count);
                if (const Ability* prototype = AbilityResource::GetAbility(*ability))
                    button->SetSprite(prototype->SpriteName());
                button->ToggleCardCountLabel(true);
                // With 3 cards the button gets true; with 0 cards, or without a bank, it gets
                // false, and OnAbilitySelected refuses the same choice.
                button->ActivateButton(count != 0);
            } else {
                // The claw keeps its own icon and colours.
                button->ToggleCardCountLabel(false);
            }
        } else {
            button->ToggleCardCountLabel(false);
            excluded.push_back(slot);
        }
    }
    abilitySelectionUI->MoveIn(set.abilityLevels(), excluded);
}

void PlayerAbilitySelectionHandler::OnAbilitySelected(Abilities ability) {
    // The claw passes without a card check. Cards are only counted here, not spent.
    if (ability != Abilities::ClawAttack) {
        AbilityCardBank* bank = Bank();
        if (!bank || bank->GetNumberOfAbilityCards(ability) <= 0) {
            if (UIFramework* framework = engine::Service<UIFramework>::Find())
                framework->ShowInfo(NO_CARDS_TERM);
            // Returning without the raise keeps the listeners subscribed, so another ability can
            // still be chosen.
            return;
        }
    }
    AbilitySelected.Raise(ability);
}

void PlayerAbilitySelectionHandler::HideAbilitySelection() {
    if (abilitySelectionUI) abilitySelectionUI->MoveOut();
}

}  // namespace Kestrune
