/*
 * Fills one button either from an owned wolf or from a wolf still arriving, and paints its
 * selection state. The two setters switch the stars and the timer bar in opposite ways, so one
 * button can go from one use to the other. Both also record the sprite's color, which Select uses
 * later as the unselected tint.
 */
#include "habitats/HabitatWolfButton.h"

#include "core/time/TimeDelay.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

engine::ui::Button* HabitatWolfButton::Button() const {
    return Owner().GetComponent<engine::ui::Button>();
}

engine::ui::Sprite* HabitatWolfButton::ButtonSprite() const {
    return Owner().GetComponent<engine::ui::Sprite>();
}

void HabitatWolfButton::SetWolf(std::shared_ptr<CharacterEntity> character) {
    // A null wolf leaves the button exactly as it was, including the Wolf it holds.
    if (!character) return;
    if (evolutionStars) {
        evolutionStars->Owner().SetActive(true);
        evolutionStars->SetNumberOfStars(character->evolution());
    }
    if (timeDelayBar) timeDelayBar->Owner().SetActive(false);
    if (wolfSprite) wolfSprite->spriteName = character->characterData().SpriteIconName();
    // Replaces the default grey of 0.6 with the color the sprite has now, so the setter should run
    // while the button is painted unselected.
    if (engine::ui::Sprite* sprite = ButtonSprite()) unselectedColorTint = sprite->color;
    if (levelLabel) levelLabel->SetText(std::to_string(character->Level()));
    // Moved last, because the lines above still read from character.
    Wolf = std::move(character);
}

void HabitatWolfButton::SetAddingWolf(const CharacterData& wolfData, TimeDelay* timeDelay) {
    if (evolutionStars) evolutionStars->Owner().SetActive(false);
    if (timeDelayBar) {
        timeDelayBar->Owner().SetActive(true);
        timeDelayBar->SetTimeDelay(timeDelay);
    }
    if (wolfSprite) wolfSprite->spriteName = wolfData.SpriteIconName();
    if (engine::ui::Sprite* sprite = ButtonSprite()) unselectedColorTint = sprite->color;
    Wolf = nullptr;
}

void HabitatWolfButton::Select(bool selected) {
    selected_ = selected;
    const engine::Color tint = selected ? selectedColorTint : unselectedColorTint;
    if (engine::ui::Sprite* sprite = ButtonSprite()) sprite->color = tint;
    if (wolfSprite) wolfSprite->color = tint;
    if (levelSprite) levelSprite->color = tint;
    // The label returns to its own unselected color, which stays independent of the tint taken
    // from the sprite.
    if (levelLabel) levelLabel->color = selected ? selectedColorTint : labelUnselectedColor;
    if (evolutionStars) evolutionStars->ChangeSpritesColors(tint);
    if (selectedObject) selectedObject->SetActive(selected);
}

}  // namespace Kestrune
