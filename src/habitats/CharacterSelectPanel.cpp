/*
 * Shows one wolf of a picker and turns taps into PanelSelected events. SetPanelData gives the
 * button four handlers that play the sound, flip the selection, recolour and report; they rely on
 * running in that order, so the event carries the state after the flip. IsSelected and
 * IgnoreSelection together decide whether a tap counts and which colours UpdateColour applies.
 */
#include "habitats/CharacterSelectPanel.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/LevelStars.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Recolours and keeps the widget's own alpha, which the show and hide walks fade.
void Tint(engine::ui::Widget* widget, engine::Color color) {
    if (!widget) return;
    // The colour came in by value, so the caller's own is untouched. A widget faded to 0.3 stays
    // at 0.3 even when the new colour has alpha 1.
    color.a = widget->color.a;
    widget->color = color;
}
}  // namespace

void CharacterSelectPanel::SetPanelData(std::shared_ptr<CharacterEntity> wolf, const std::string& charName) {
    if (!wolf) return;
    if (characterSprite) characterSprite->spriteName = wolf->characterData().SpriteIconName();
    if (selectButton) {
        engine::Ref<CharacterSelectPanel> self = this;
        std::weak_ptr<CharacterEntity> shown = wolf;
        // These handlers carry no key, so SetPanelData is to be called once per panel; a second
        // set would flip the selection twice at each tap.
        selectButton->onClick.Add([] {
            if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
        });
        selectButton->onClick.Add([self] {
            if (self) self->ToggleSelectedState();
        });
        selectButton->onClick.Add([self] {
            if (self) self->UpdateColour();
        });
        // The wolf is captured weakly, so the button does not keep it alive; the panel's own share
        // is the character member.
        selectButton->onClick.Add([self, shown] {
            if (auto wolf = shown.lock(); self && wolf) self->RaisePanelSelectedEvent(wolf);
        });
    }
    character = wolf;
    if (nameLabel) nameLabel->SetText(charName);
    if (evolutionStars) evolutionStars->SetNumberOfStars(wolf->evolution());
    if (levelLabel) levelLabel->SetText(std::to_string(wolf->Level()));
}

void CharacterSelectPanel::SetSelectedState(bool selected) {
    IsSelected = selected;
    UpdateColour();
}

void CharacterSelectPanel::SetIgnoreSelection(bool ignore) {
    IgnoreSelection = ignore;
    UpdateColour();
}

void CharacterSelectPanel::ToggleSelectedState() {
    if (!IgnoreSelection) IsSelected = !IsSelected;
}

void CharacterSelectPanel::TogglePanelSelectionLock(bool locked) {
    // Locking sets both flags, giving a panel that looks selected and no longer answers taps.
    // Unlocking clears both, so a selection made earlier by a tap is lost as well.
    IsSelected = locked;
    IgnoreSelection = locked;
    if (currentCharacterSprite) currentCharacterSprite->SetActive(locked);
    UpdateColour();
}

void CharacterSelectPanel::RaisePanelSelectedEvent(const std::shared_ptr<CharacterEntity>& wolf) {
    if (IgnoreSelection) return;
    PanelSelected.Raise(*this, PanelSelectedEventArgs{wolf, IsSelected});
}

void CharacterSelectPanel::UpdateColour() {
    // Starting from white at each call brings a panel back to its plain look once neither state
    // applies.
    engine::Color button = WHITE;
    engine::Color ribbon = WHITE;
    engine::Color parts = WHITE;
    engine::Color stars = WHITE;
    // Selection is tested first, so a locked panel, which has both flags set, takes the selected
    // colours and not the disabled one.
    if (IsSelected) {
        button = selectedColour;
        ribbon = selectedRibbonColor;
    } else if (IgnoreSelection) {
        button = ribbon = parts = stars = disabledColour;
    }
    if (selectButton) Tint(selectButton->Owner().GetComponent<engine::ui::Sprite>(), button);
    if (selectedSprite) selectedSprite->SetActive(IsSelected);
    for (auto& sprite : ribbonSprites) Tint(sprite.Get(), ribbon);
    Tint(levelSprite.Get(), parts);
    Tint(levelLabel.Get(), parts);
    Tint(titleLabel.Get(), parts);
    Tint(characterSprite.Get(), parts);
    if (evolutionStars) evolutionStars->ChangeSpritesColors(stars);
}

}  // namespace Kestrune
