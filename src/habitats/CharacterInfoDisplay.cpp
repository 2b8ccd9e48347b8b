/*
 * Binds the panel to one shared wolf and follows it through its OnLevelUp event.
 * SetDisplayedCharacter replaces the wolf and the subscription together and writes the starting
 * values, and a later level-up runs OnLeveledUp, which moves the same three attributes on to their
 * new values. A widget reference that is unset is skipped.
 */
#include "habitats/CharacterInfoDisplay.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "habitats/AttributeDisplay.h"
#include "habitats/LevelUpRewardsDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

void CharacterInfoDisplay::SetDisplayedCharacter(std::shared_ptr<CharacterEntity> character) {
    // The old subscription goes before the wolf is replaced, so a level-up of the previous wolf no
    // longer moves these bars. A null wolf ends here and leaves the widgets as they were.
    connections.clear();
    displayedCharacter = std::move(character);
    if (!displayedCharacter) return;
    connections.push_back(displayedCharacter->OnLevelUp.Subscribe(
        [this](CharacterEntity& wolf, bool, bool) { OnLeveledUp(wolf); }));
    const Rarity kindRarity = displayedCharacter->characterData().Rarity();
    if (personality) personality->SetTextFromTerm(PersonalityName(displayedCharacter->Personality()));
    if (rarity) rarity->SetTextFromTerm(RarityName(kindRarity));
    // Sprite names count from 1 and rarity values from 0, so value 0 gives "icon_rareity_1".
    if (raritySprite)
        raritySprite->spriteName = "icon_rareity_" + std::to_string(static_cast<int>(kindRarity) + 1);
    InitialiseAttributes();
    if (levelUpRewardsDisplay) levelUpRewardsDisplay->UpdateRewards(*displayedCharacter);
}

void CharacterInfoDisplay::InitialiseAttributes() {
    if (!displayedCharacter) return;
    if (health) health->InitialiseValue(displayedCharacter->health());
    if (attack) attack->InitialiseValue(displayedCharacter->attack());
    if (speed) speed->InitialiseValue(displayedCharacter->speed());
}

void CharacterInfoDisplay::OnLeveledUp(CharacterEntity& character) {
    if (health) health->LerpToNewValue(character.health());
    if (attack) attack->LerpToNewValue(character.attack());
    if (speed) speed->LerpToNewValue(character.speed());
    if (levelUpRewardsDisplay) levelUpRewardsDisplay->UpdateRewards(character);
}

void CharacterInfoDisplay::ClearLevelUpRewards() {
    if (levelUpRewardsDisplay) levelUpRewardsDisplay->ClearRewards();
}

}  // namespace Kestrune
