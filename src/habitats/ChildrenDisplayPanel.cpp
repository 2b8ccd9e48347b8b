/*
 * Fills a panel with a wolf's picture, stars, name and price, and passes presses of its button to
 * the IBreeder set last. SetChildData and SetButtonData fill separate parts, and widgets left
 * unset are skipped.
 */
#include "habitats/ChildrenDisplayPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "habitats/IBreeder.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "wolves/roster/CharacterData.h"

namespace Kestrune {

void ChildrenDisplayPanel::OnBegin() {
    if (breedButton) breedButton->onClick.Add({this, "BreedButtonPressed"}, [this] { BreedButtonPressed(); });
}

void ChildrenDisplayPanel::SetChildData(const CharacterData& charData, int evolutionLevel,
                                        const std::string& charName) {
    if (characterSprite) characterSprite->spriteName = charData.SpriteIconName();
    // Keeps a pointer, not a copy, so the data must outlive its use through this panel.
    characterReferenceData = &charData;
    if (evolutionStars) evolutionStars->SetNumberOfStars(evolutionLevel);
    if (nameLabel) nameLabel->SetText(charName);
}

void ChildrenDisplayPanel::SetButtonData(std::string_view buttonTerm, std::string_view spriteName, int cost,
                                         IBreeder* breeder) {
    if (buttonLabel) buttonLabel->SetTextFromTerm(buttonTerm);
    if (orbSprite) orbSprite->spriteName = std::string(spriteName);
    // Kept even without a cost label, so a caller can compare it with a fresh price. A cost of 3
    // reads "3x".
    shownCost = cost;
    if (costLabel) costLabel->SetText(std::to_string(cost) + "x");
    currentBreeder = breeder;
}

void ChildrenDisplayPanel::BreedButtonPressed() {
    if (currentBreeder) currentBreeder->Breed();
}

}  // namespace Kestrune
