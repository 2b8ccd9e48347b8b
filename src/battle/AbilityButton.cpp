/*
 * Keeps one slot of the ability bar in step with its ability and turns clicks into Pressed events.
 * The click goes through RaisePressedAction, which sends whatever ability SetAbility stored last.
 * The setters write into widgets linked in the editor and pass over any that are not assigned.
 */
#include "battle/AbilityButton.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/LevelStars.h"

namespace Kestrune {

namespace {

// The tint only: the alpha belongs to the bar's fades.
void Tint(engine::ui::Sprite& sprite, engine::Color colour) {
    // A sprite faded to alpha 0.4 stays at 0.4, although the colour fields default to alpha 1.
    colour.a = sprite.color.a;
    sprite.color = colour;
}

}  // namespace

void AbilityButton::OnCreate() {
    button_ = Owner().GetComponent<engine::ui::Button>();
    if (button_) button_->onClick.Add({this, "RaisePressedAction"}, [this] { RaisePressedAction(); });
}

void AbilityButton::RaisePressedAction() {
    UISounds::PlayForwardButton();
    Pressed.Raise(ability);
}

void AbilityButton::SetAbility(Abilities newAbility) {
    // Stored before the label check, because Pressed must carry the new ability even on a button
    // that has no name label.
    ability = newAbility;
    if (!abilityNameLabel) return;
    const Ability* prototype = AbilityResource::GetAbility(newAbility);
    abilityNameLabel->SetText(prototype ? prototype->Name() : std::string(AbilityName(newAbility)));
}

void AbilityButton::SetNumberOfStars(int stars) {
    if (abilityStars) abilityStars->SetNumberOfStars(stars);
}

void AbilityButton::SetSprite(const std::string& spriteName) {
    if (abilitySprite) abilitySprite->spriteName = spriteName;
}

void AbilityButton::SetCardCount(int count) {
    if (cardCountLabel) cardCountLabel->SetText(std::to_string(count));
}

void AbilityButton::ToggleCardCountLabel(bool shown) {
    if (cardCountLabel) cardCountLabel->Owner().SetActive(shown);
}

void AbilityButton::ActivateButton(bool unlocked) {
    unlocked_ = unlocked;
    if (sprite) Tint(*sprite, unlocked ? unlockedColor : lockedColor);
    if (backgroundSprite) Tint(*backgroundSprite, unlocked ? borderUnlockedColor : borderLockedColor);
}

}  // namespace Kestrune
