/*
 * Shows the ability catalogue as a grid of cards, with details of the selected ability in
 * abilityInfoUI. Show builds the cards once and then displays the selection after a delay; a click
 * on a card leads to the same DisplayAbilityCardContent. The selection is a pointer to a catalogue
 * prototype, and AbilityInfoCardsByID leads from its key to the card that carries the highlight.
 */
#include "app/AbilityInfoTab.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityCardBank.h"
#include "abilities/AbilityResource.h"
#include "battle/AbilityInfoUI.h"
#include "core/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "wolves/IOversightHub.h"
#include "wolves/InfoCard.h"

namespace Kestrune {

int AbilityInfoTab::ColumnsForAspect(float aspect) const {
    return aspect < WIDE_ASPECT ? columnLimFourByThree : columnLimSixteenByNine;
}

void AbilityInfoTab::OnCreate() {
    cardScale = cardScaleSixteenByNine;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (abilityContentGrid) abilityContentGrid->maxPerLine = ColumnsForAspect(aspect);
    // The subscription is kept in displayButton_; a press ends in PerformAbilityDisplay.
    if (abilityInfoUI)
        displayButton_ =
            abilityInfoUI->OnDisplayAbilitybuttonPressed.Subscribe([this] { PerformAbilityDisplay(); });
}

void AbilityInfoTab::Show() {
    if (!contentIsGenerated) GenerateAbilitiesTabContent();
    // The claw is the first choice; on later visits the previous selection is kept.
    if (!currentlySelectedAbility)
        currentlySelectedAbility = AbilityResource::GetAbility(Abilities::ClawAttack);
    engine::Ref<AbilityInfoTab> self(this);
    // Stops a display still pending from an earlier Show, so that quick reopening does not leave
    // two of them running.
    displayRoutine_.Stop();
    displayRoutine_ = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            // The delay may outlast the tab, hence the check of the reference before its members
            // are touched.
            if (!self || !self->currentlySelectedAbility) return;
            self->DisplayAbilityCardContent(*self->currentlySelectedAbility);
        },
        DISPLAY_DELAY);
}

void AbilityInfoTab::GenerateAbilitiesTabContent() {
    if (!abilityContentGrid) return;
    for (const Ability* ability : AbilityResource::AbilityDatabase()) {
        engine::GameObject* object =
            engine::Prefabs::Instantiate(InfoCardTemplate, &abilityContentGrid->Owner());
        auto* card = object ? object->GetComponent<InfoCard>() : nullptr;
        // Returning here leaves contentIsGenerated false, so the next Show tries to build the grid
        // again.
        if (!card) {
            engine::Log::Error("AbilityInfoTab: the card template " + InfoCardTemplate + " has no InfoCard");
            return;
        }
        object->SetName(std::string(AbilityName(ability->AbilityKey())));
        object->transform.SetLocalScale(engine::Vector3(cardScale));
        engine::Ref<AbilityInfoTab> self(this);
        if (card->button)
            card->button->onClick.Add({this, "DisplayAbilityCardContent"}, [self, ability] {
                if (self) self->DisplayAbilityCardContent(*ability);
            });
        // Values are set before the card enters the map, and the map entry is what later refreshes
        // and selection go through.
        SetAbilityCardValues(*card, *ability);
        AbilityInfoCardsByID[ability->AbilityKey()] = card;
    }
    contentIsGenerated = true;
    contentIsUpdated = true;
    abilityContentGrid->repositionNow = true;
}

void AbilityInfoTab::SetAbilityCardValues(InfoCard& card, const Ability& ability) {
    IOversightHub* hub = IOversightHub::Instance();
    AbilityCardBank* bank = hub ? hub->GetAbilityCardBank() : nullptr;
    // The claw needs no cards: its label stays blank and it is not greyed. Another ability with 0
    // cards, or with no bank to ask, shows "0" and is greyed.
    const bool claw = ability.AbilityKey() == Abilities::ClawAttack;
    const int count = bank ? bank->GetNumberOfAbilityCards(ability.AbilityKey()) : 0;
    card.ToggleGreyForeground(count <= 0 && !claw);
    card.SetBottomLabelText(claw ? "" : std::to_string(count));
    card.ChangeNameLabel(ability.Name());
    card.ToggleRarityLabel(false);
    card.ChangeIconAtlas(abilityIconAtlas);
    card.ChangeIcon(ability.SpriteName());
    card.ToggleSelectedSprite(false);
}

// Gives null when no card was built for the key, so callers test the result before using it.
InfoCard* AbilityInfoTab::CardOf(const Ability& ability) {
    const auto found = AbilityInfoCardsByID.find(ability.AbilityKey());
    return found == AbilityInfoCardsByID.end() ? nullptr : found->second.Get();
}

void AbilityInfoTab::DisplayAbilityCardContent(const Ability& ability) {
    // The old highlight has to go before the selection is overwritten, since the old ability is
    // the way to its card. Choosing the same ability again turns its highlight off and back on.
    if (currentlySelectedAbility)
        if (InfoCard* previous = CardOf(*currentlySelectedAbility)) ToggleCardSelection(*previous, false);
    currentlySelectedAbility = &ability;
    if (abilityInfoUI) abilityInfoUI->ShowAbility(ability);
    if (InfoCard* card = CardOf(ability)) ToggleCardSelection(*card, true);
}

void AbilityInfoTab::UpdateAbilityInfoCards() {
    for (const Ability* ability : AbilityResource::AbilityDatabase())
        if (InfoCard* card = CardOf(*ability)) SetAbilityCardValues(*card, *ability);
    // SetAbilityCardValues clears the highlight of each card it refreshes, so the selected one
    // must get it back afterwards.
    if (currentlySelectedAbility)
        if (InfoCard* card = CardOf(*currentlySelectedAbility)) ToggleCardSelection(*card, true);
    contentIsUpdated = true;
}

void AbilityInfoTab::ToggleCardSelection(InfoCard& card, bool selected) {
    card.ToggleSelectedSprite(selected);
}

// The selection and its highlight stay, so the next Show brings back the same ability.
void AbilityInfoTab::HideDisplayInfoContent() {
    if (abilityInfoUI) abilityInfoUI->Hide();
}

void AbilityInfoTab::PerformAbilityDisplay() {
    if (!currentlySelectedAbility) return;
    // The demonstration needs a copy of the display wolf's model, which the body code cannot make yet.
    engine::Log::Info("AbilityInfoTab: the demonstration of " + currentlySelectedAbility->Name() +
                      " is not available yet");
}

}  // namespace Kestrune
