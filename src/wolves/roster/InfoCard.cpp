/*
 * Forwards display values to the widgets of one card and turns a button press into the card's
 * OnClicked event. Each method tests its widget reference first, so a card laid out without, say,
 * a rarity label or a selection frame skips that part. Apart from the widgets themselves the card
 * stores no state, so a caller that reuses a card has to set every part again.
 */
#include "wolves/roster/InfoCard.h"

#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/roster/WolfRarityColorsSO.h"

namespace Kestrune {

namespace {
// The rarity's term is its name.
constexpr std::string_view RARITY_TERMS[] = {
    engine::i18n::Term("Common"), engine::i18n::Term("Endangered"), engine::i18n::Term("Mighty"),
    engine::i18n::Term("Rare"),   engine::i18n::Term("Hero"),
};

void SetActive(const engine::Ref<engine::ui::Sprite>& sprite, bool active) {
    if (sprite) sprite->Owner().SetActive(active);
}
}  // namespace

void InfoCard::OnCreate() {
    if (button) button->onClick.Add({this, "OnClicked"}, [this] { OnClicked.Raise(); });
}

void InfoCard::ChangeIcon(std::string_view spriteName) {
    if (icon) icon->spriteName = std::string(spriteName);
}

void InfoCard::ChangeIconAtlas(std::string_view atlas) {
    if (icon) icon->atlas = std::string(atlas);
}

void InfoCard::ChangeNameLabel(std::string_view nameTerm) {
    if (nameLabel) nameLabel->SetTextFromTerm(nameTerm);
}

void InfoCard::SetBottomLabelText(std::string_view text) {
    if (bottomLabel) bottomLabel->SetText(std::string(text));
}

// Colour and text are independent steps: without the colour asset the term is still set, and the
// label keeps the colour it had.
void InfoCard::ChangeRarityLabel(Rarity rarity) {
    if (!rarityLabel) return;
    if (wolfRarityColorSO)
        if (auto* label = rarityLabel->UiLabel()) {
            // The alpha belongs to the fades.
            const engine::Color color = wolfRarityColorSO->GetColorForRarity(rarity);
            label->color = {color.r, color.g, color.b, label->color.a};
        }
    // The terms are indexed by the enum's number, so their order must follow Rarity: Rare is 3 and
    // picks the fourth entry. A negative value becomes a huge unsigned index, so the one bound
    // check below covers both ends and leaves the old text.
    const auto index = static_cast<std::size_t>(rarity);
    if (index < std::size(RARITY_TERMS)) rarityLabel->SetTextFromTerm(RARITY_TERMS[index]);
}

void InfoCard::ToggleRarityLabel(bool toggle) {
    if (rarityLabel) rarityLabel->Owner().SetActive(toggle);
}

void InfoCard::ToggleGreyForeground(bool toggle) {
    SetActive(greyForegroundSprite, toggle);
}

void InfoCard::ToggleSelectedSprite(bool toggle) {
    SetActive(cardSelectedSprite, toggle);
}

}  // namespace Kestrune
