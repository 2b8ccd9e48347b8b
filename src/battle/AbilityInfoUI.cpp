/*
 * Fills the ability detail panel from one Ability and moves it in and out through the UI
 * framework. ShowAbility writes every label and icon first and asks for the move last, so the
 * panel comes in with its new content. The static lookups turn an ability key into localisation
 * terms and parameters, and the label setters hand those to the localised labels. Presses of the
 * demonstration button take a separate path that ends in OnDisplayAbilitybuttonPressed.
 */
#include "battle/AbilityInfoUI.h"

#include <string>

#include "abilities/Ability.h"
#include "battle/LeaderAbility.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::i18n::NamedParameter;
using engine::i18n::NamedParameters;

// The cast cuts the fraction off instead of rounding, so 12.9 is shown as "12".
std::string Whole(float value) {
    return std::to_string(static_cast<long>(value));
}

}  // namespace

void AbilityInfoUI::OnCreate() {
    if (displayAbilityButton)
        displayAbilityButton->onClick.Add({this, "RaiseDisplayButtonClicked"},
                                          [this] { RaiseDisplayButtonClicked(); });
}

void AbilityInfoUI::ShowAbility(const Ability& ability) {
    if (abilityNameLabel) abilityNameLabel->SetTextFromTerm(ability.Name());
    SetDamageLabel(ability);
    if (abilityIcon) abilityIcon->spriteName = ability.SpriteName();
    SetPersonalityRequiredLabel(ability.AbilityKey());
    SetAbilitySpriteAndDescriptions(ability);
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(&Owner());
}

void AbilityInfoUI::Hide() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOut(&Owner());
}

void AbilityInfoUI::RaiseDisplayButtonClicked() {
    if (!displayAbilityButton) return;
    auto* collider = displayAbilityButton->Owner().GetComponent<engine::ui::BoxCollider>();
    // A disabled collider refuses the press here. A button that has no collider at all is let
    // through.
    if (collider && !collider->Enabled()) return;
    // The lock is requested before the event goes out, so it is already asked for when the
    // listeners run. Without a framework service the event is still raised, only without the
    // two-second rest.
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->DisableButtonForSeconds(displayAbilityButton.Get(), DISPLAY_BUTTON_LOCK_SECONDS);
    OnDisplayAbilitybuttonPressed.Raise();
}

void AbilityInfoUI::SetDamageLabel(const Ability& ability) {
    if (!damageRangeLabel) return;
    // The label is reused from one ability to the next, so a shield has to blank it; otherwise the
    // range of the ability shown before would remain.
    if (ability.AbilityKey() == Abilities::Shield) {
        damageRangeLabel->SetText("");
        return;
    }
    auto [min, max] = ability.BaseDamageRange();
    // A range of 10.7 to 14.2 reaches the text as MIN "10" and MAX "14". Healing differs only in
    // the term.
    damageRangeLabel->SetTextFromTerm(
        NamedParameters{{"MIN", Whole(min)}, {"MAX", Whole(max)}},
        ability.AbilityKey() == Abilities::Heal ? "HealingRange" : "DamageRange");
}

const char* AbilityInfoUI::PersonalityTerm(Abilities ability) {
    switch (ability) {
        case Abilities::LeaderHowl:
            return "Alpha";
        case Abilities::Heal:
            return "Omega";
        case Abilities::Shield:
            return "Beta";
        case Abilities::Poison:
            return "Hunter";
        default:
            return "Any";
    }
}

void AbilityInfoUI::SetPersonalityRequiredLabel(Abilities ability) {
    if (!personalityLabel) return;
    // The personality is itself a term, so it is translated before it goes into the sentence as a
    // parameter. If there is no translation, the term, such as "Alpha", is shown as it is.
    std::string personality = DynamicLocalizedUILabel::GetTermTranslation(PersonalityTerm(ability))
                                  .value_or(PersonalityTerm(ability));
    personalityLabel->SetTextFromTerm(NamedParameter{"PERSONALITY", personality}, "Personality:");
}

void AbilityInfoUI::SetAbilitySpriteAndDescriptions(const Ability& ability) {
    // The position in the array is the level index, so the editor must list the lines from the
    // lowest level to the highest.
    for (int i = 0; i < static_cast<int>(abilitySpritesWithDescriptions.size()); ++i) {
        auto& line = abilitySpritesWithDescriptions[static_cast<std::size_t>(i)];
        if (line.abilitySprite) line.abilitySprite->spriteName = ability.SpriteName();
        auto description = GetDescriptionForAbility(ability.AbilityKey(), i);
        if (line.abilityDescription && description) line.abilityDescription->SetTextFromTerm(*description);
    }
}

std::optional<TermWithParameters> AbilityInfoUI::GetDescriptionForAbility(Abilities ability, int levelIndex) {
    const std::string level = std::to_string(levelIndex + 1);
    const NamedParameter min{"MIN", level};
    const NamedParameter max{"MAX", "3"};
    // The clamp only keeps the table lookup below in range; the level text still comes from the
    // raw index. Index 1 gives level "2" and table entry 1. For the howl, one is added to the
    // table's ally count, so an entry of 2 would read as 3.
    const int index = std::clamp(levelIndex, 0, 2);
    switch (ability) {
        case Abilities::LeaderHowl:
            return TermWithParameters(
                "HowlAbilityDescription",
                NamedParameters{
                    {"NUMWOLVES",
                     std::to_string(LeaderAbility::NUM_OF_ALLIES[static_cast<std::size_t>(index)] + 1)},
                    min,
                    max});
        case Abilities::Heal:
            return TermWithParameters("HealAbilityDescription",
                                      NamedParameters{{"NUMWOLVES", level}, min, max});
        case Abilities::Shield:
            return TermWithParameters("ShieldAbilityDescription", NamedParameters{{"NUMWOLVES", level}});
        case Abilities::Poison:
            return TermWithParameters("PoisonAbilityDescription", NamedParameters{min, max});
        default:
            // The default case takes both the plain attacks and keys outside the catalogue; only
            // the latter get no description, and their lines keep the text they had.
            if (ToInt(ability) < 0 || ToInt(ability) >= ABILITY_KIND_COUNT) return std::nullopt;
            return TermWithParameters("AttackAbilityDescription", NamedParameters{min, max});
    }
}

}  // namespace Kestrune
