/*
 * Makes a card for each catalogue kind that is not a quest wolf, files the cards by kind ID and
 * shows the selected kind in the detail panel. Show builds the cards when needed and displays the
 * selection after a short delay; a card's click goes straight to DisplayCharacterInfo.
 * currentlySelectedCharacter ties the parts together: it decides which card is highlighted, what
 * the delayed display shows and which rarity the chest shop opens for.
 */
#include "habitats/CharacterInfoTab.h"

#include <string>

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "habitats/CharacterInfoUI.h"
#include "habitats/IShopNavigator.h"
#include "ui/framework/PopupWindow.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/InfoCard.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

int CharacterInfoTab::ColumnsForAspect(float aspect) const {
    // A 4:3 screen (about 1.33) is under 1.7 and gets columnLimFourByThree, 5 by default; a 16:9
    // screen (about 1.78) gets columnLimSixteenByNine, 7 by default.
    return aspect < WIDE_ASPECT ? columnLimFourByThree : columnLimSixteenByNine;
}

void CharacterInfoTab::Show() {
    if (!contentIsGenerated) GenerateContent();
    // An earlier selection is kept, so showing the tab again returns to the same kind.
    if (!currentlySelectedCharacter)
        currentlySelectedCharacter = &CharacterDataContainer::GetCharacterData(0);
    engine::Ref<CharacterInfoTab> self(this);
    // A display still waiting is stopped first, so two calls within the delay end in one display.
    displayRoutine.Stop();
    displayRoutine = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            // The tab may be gone when the delay ends, hence the Ref check. The selection is read
            // only now, so a card clicked during the wait is the one displayed.
            if (self && self->currentlySelectedCharacter)
                self->DisplayCharacterInfo(*self->currentlySelectedCharacter);
        },
        DISPLAY_DELAY);
}

void CharacterInfoTab::GenerateContent() {
    cardScale = cardScaleSixteenByNine;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (characterContentGrid) characterContentGrid->maxPerLine = ColumnsForAspect(aspect);
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        CharacterData& kind = CharacterDataContainer::GetCharacterDataAtIndex(i);
        // Quest wolves get no entry in CharInfoCardsByCharID, which is why the lookups by ID
        // elsewhere must accept a missing card.
        if (kind.IsQuestWolf() || !characterContentGrid) continue;
        engine::GameObject* object =
            engine::Prefabs::Instantiate(infoCardTemplate, &characterContentGrid->Owner());
        auto* card = object ? object->GetComponent<InfoCard>() : nullptr;
        if (!card) {
            engine::Log::Error("CharacterInfoTab: the card template " + infoCardTemplate +
                               " has no InfoCard");
            return;
        }
        object->SetName(object->Name() + " " + std::to_string(kind.ID()));
        object->transform.SetLocalScale(engine::Vector3(cardScale));
        engine::Ref<CharacterInfoTab> self(this);
        // The click handler keeps this pointer into the catalogue, so the entry must live as long
        // as the card.
        CharacterData* selected = &kind;
        if (card->button)
            card->button->onClick.Add({this, "DisplayCharacterInfo"}, [self, selected] {
                if (!self) return;
                // Called while currentlySelectedCharacter still names the previous kind, because
                // DisplayCharacterInfo needs it to take the highlight off the old card.
                self->DisplayCharacterInfo(*selected);
                self->currentlySelectedCharacter = selected;
            });
        SetCharacterCardValues(*card, kind);
        CharInfoCardsByCharID[kind.ID()] = card;
    }
    contentIsGenerated = true;
    contentIsUpdated = true;
    // Requested once after the loop, when the cards are all in the grid.
    if (characterContentGrid) characterContentGrid->repositionNow = true;
}

void CharacterInfoTab::SetCharacterCardValues(InfoCard& card, CharacterData& character) {
    card.ChangeNameLabel(character.Name());
    card.ChangeRarityLabel(character.Rarity());
    card.ChangeIconAtlas(characterIconAtlas);
    card.ChangeIcon(character.SpriteIconName());
    // Filling a card also drops its highlight, so a caller that refreshes the selected card has to
    // turn it on again.
    card.ToggleSelectedSprite(false);
    card.SetBottomLabelText("");
    card.ToggleGreyForeground(!character.Unlocked());
}

void CharacterInfoTab::UpdateCharacterInfoCards() {
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        CharacterData& kind = CharacterDataContainer::GetCharacterDataAtIndex(i);
        if (kind.IsQuestWolf()) continue;
        const auto card = CharInfoCardsByCharID.find(kind.ID());
        if (card == CharInfoCardsByCharID.end() || !card->second) continue;
        SetCharacterCardValues(*card->second, kind);
    }
    // Has to follow the loop, which has just cleared the highlight of the cards it refilled.
    if (currentlySelectedCharacter) {
        const auto card = CharInfoCardsByCharID.find(currentlySelectedCharacter->ID());
        if (card != CharInfoCardsByCharID.end() && card->second) card->second->ToggleSelectedSprite(true);
    }
    contentIsUpdated = true;
}

void CharacterInfoTab::HideDisplayInfoContent() {
    if (characterInfoUI) characterInfoUI->Hide();
}

void CharacterInfoTab::DisplayCharacterInfo(CharacterData& character) {
    // Showing the selected kind again turns its highlight off here and back on at the end, so the
    // card ends up highlighted either way.
    if (currentlySelectedCharacter) {
        const auto previous = CharInfoCardsByCharID.find(currentlySelectedCharacter->ID());
        if (previous != CharInfoCardsByCharID.end() && previous->second)
            previous->second->ToggleSelectedSprite(false);
    }
    currentlySelectedCharacter = &character;
    if (characterInfoUI) {
        characterInfoUI->ShowCharacter(character);
        // This runs at each display, but subscribes only when no connection stands, so one press
        // of the chest button leads to one GoToChestView.
        if (!chestButtonConnection.Connected())
            chestButtonConnection =
                characterInfoUI->OnChestButtonPressed.Subscribe([this] { GoToChestView(); });
    }
    const auto card = CharInfoCardsByCharID.find(character.ID());
    if (card != CharInfoCardsByCharID.end() && card->second) card->second->ToggleSelectedSprite(true);
}

void CharacterInfoTab::GoToChestView() {
    if (!currentlySelectedCharacter) return;
    IShopNavigator* shop = engine::Service<IShopNavigator>::Find();
    if (!shop) {
        engine::Log::Warning("Find in chest: this scene has no shop");
        return;
    }
    // The popup is hidden only once a shop has been found; without one the player stays where they
    // were.
    if (gameInfoPopup) gameInfoPopup->Hide();
    shop->OpenChestShopForRarity(currentlySelectedCharacter->Rarity());
}

}  // namespace Kestrune
