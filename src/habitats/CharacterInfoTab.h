#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

class CharacterData;
class CharacterInfoUI;
class InfoCard;
class PopupWindow;

// The glossary's wolf tab: a card per catalogue kind (greyed while locked) and the detail panel of
// the selected kind. The cards are made on the first show and live as long as the popup.
class CharacterInfoTab : public engine::Component {
public:
    static constexpr float DISPLAY_DELAY = 0.25f;
    static constexpr float WIDE_ASPECT = 1.7f;

    // Editor data.
    engine::Ref<engine::ui::Grid> characterContentGrid;
    std::string characterIconAtlas;
    std::string infoCardTemplate;
    float cardScaleSixteenByNine = 1.0f;
    int columnLimFourByThree = 5;
    int columnLimSixteenByNine = 7;
    engine::Ref<CharacterInfoUI> characterInfoUI;
    engine::Ref<PopupWindow> gameInfoPopup;

    std::map<int, engine::Ref<InfoCard>> CharInfoCardsByCharID;
    CharacterData* currentlySelectedCharacter = nullptr;
    bool contentIsGenerated = false;
    bool contentIsUpdated = false;
    float cardScale = 1.0f;

    void Show();
    void UpdateCharacterInfoCards();
    void HideDisplayInfoContent();
    void DisplayCharacterInfo(CharacterData& character);
    // Until the chest shop is in the game, only says where the player would go.
    void GoToChestView();

    // The cards per line for a screen of that aspect (width over height).
    int ColumnsForAspect(float aspect) const;

private:
    void GenerateContent();
    void SetCharacterCardValues(InfoCard& card, CharacterData& character);

    engine::RoutineHandle displayRoutine;
    engine::Connection chestButtonConnection;
};

}  // namespace Kestrune
