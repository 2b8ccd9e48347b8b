/*
 * Presents one catalogue kind: ShowCharacter writes the name, rarity and ability icons, replaces
 * the display wolf and then has the UI framework move the panel in. A press of the chest button is
 * passed on as OnChestButtonPressed, leaving the navigation to the subscriber. spawnedCharacter
 * and spawnedKey are set and cleared together, so the key describes the body on show.
 */
#include "habitats/CharacterInfoUI.h"

#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "abilities/Personality.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterData.h"

namespace Kestrune {

namespace {
std::string SpriteOf(Abilities ability) {
    const Ability* prototype = AbilityResource::GetAbility(ability);
    return prototype ? prototype->SpriteName() : std::string();
}
}  // namespace

void CharacterInfoUI::OnCreate() {
    BindChestButton();
}

// Keyed, so binding again at every show leaves one binding.
void CharacterInfoUI::BindChestButton() {
    if (findInChestButton)
        findInChestButton->onClick.Add({this, "RaiseChestButtonPressed"},
                                       [this] { RaiseChestButtonPressed(); });
}

void CharacterInfoUI::ShowCharacter(CharacterData& character) {
    BindChestButton();
    // The values are written before the move, so the panel comes in already showing the new kind.
    SetCharacterValuesToUI(character);
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(&Owner());
}

void CharacterInfoUI::Hide() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOut(&Owner());
}

void CharacterInfoUI::SetCharacterValuesToUI(CharacterData& character) {
    ChangeCharacterName(character.Name());
    ChangeRaritySprite(static_cast<int>(character.Rarity()));
    // Nothing is read from an owned wolf here, so fixed personalities are passed: Alpha for the
    // ability list, Beta with DISPLAY_WOLF_LEVEL for the body.
    ChangeAbilities(AbilityResource::GetAbilitiesForWolf(character.ID(), Personality::Alpha));
    SpawnCharacter(CharModelDataKey(character.ID(), Personality::Beta, DISPLAY_WOLF_LEVEL));
}

void CharacterInfoUI::ChangeCharacterName(std::string_view nameTerm) {
    if (characterNameLabel) characterNameLabel->SetTextFromTerm(nameTerm);
}

void CharacterInfoUI::ChangeRaritySprite(int rarity) {
    // Keeps the index within the five names; a value outside 0 to 4 leaves the previous sprite in
    // place.
    if (!raritySprite || rarity < 0 || rarity >= static_cast<int>(raritySpriteNames.size())) return;
    raritySprite->spriteName = raritySpriteNames[static_cast<std::size_t>(rarity)];
}

// Slot 0 is the claw every wolf has; then the kind's own abilities, leaving out the personality's last.
void CharacterInfoUI::ChangeAbilities(const std::vector<Abilities>& charAbilities) {
    if (!abilitySprites.empty() && abilitySprites[0])
        abilitySprites[0]->spriteName = SpriteOf(Abilities::ClawAttack);
    // The index into the list is one behind the slot. With four abilities and four sprites, slots
    // 1 to 3 take entries 0 to 2 and entry 3 is left out. Slots past the end of a shorter list
    // keep the icon they had.
    for (std::size_t i = 1; i < charAbilities.size() && i < abilitySprites.size(); ++i)
        if (abilitySprites[i]) abilitySprites[i]->spriteName = SpriteOf(charAbilities[i - 1]);
}

void CharacterInfoUI::SpawnCharacter(const ICharModelDataKey& modelKey) {
    // The old body and key are dropped before anything can return early, so a failed spawn leaves
    // none shown. The caller must not pass the key obtained from SpawnedCharacterKey, since the
    // reset below ends its life.
    if (spawnedCharacter) engine::Engine::Get().Destroy(spawnedCharacter.Get());
    spawnedCharacter = nullptr;
    spawnedKey.reset();
    WolfSpawner* spawner = wolfSpawner ? wolfSpawner.Get() : engine::Service<WolfSpawner>::Find();
    if (!spawner || !characterSpawnParent) return;
    WolfBody* body = spawner->SpawnDisplayWolf(modelKey, characterSpawnParent.Get(), engine::Vector3(0),
                                               engine::math::Identity());
    if (!body) return;
    spawnedCharacter = &body->Owner();
    // Built anew from its three values, because modelKey is only a reference and need not outlive
    // the call.
    spawnedKey = CharModelDataKey(modelKey.CharID(), modelKey.Personality(), modelKey.Level());
}

void CharacterInfoUI::RaiseChestButtonPressed() {
    if (!findInChestButton) return;
    auto* collider = findInChestButton->Owner().GetComponent<engine::ui::BoxCollider>();
    // A disabled collider marks a button at rest, and the press is dropped. A button without a
    // collider counts as ready.
    if (collider && !collider->Enabled()) return;
    // The rest is requested before the event is raised, so it does not depend on what a subscriber
    // does with the popup.
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->DisableButtonForSeconds(findInChestButton.Get(), CHEST_BUTTON_LOCK_SECONDS);
    OnChestButtonPressed.Raise();
}

}  // namespace Kestrune
