#pragma once

#include <map>
#include <string>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
}

namespace Kestrune {

class Ability;
class AbilityInfoUI;
class CharacterInfoUI;
class InfoCard;

// The glossary's ability tab: a card per ability with the player's card count (greyed at none; the
// claw needs no cards) and the detail panel of the selected ability. The cards are made on the first
// show and only refreshed afterwards; the selection survives switching tabs.
class AbilityInfoTab : public engine::Component {
public:
    static constexpr float DISPLAY_DELAY = 0.25f;
    static constexpr float WIDE_ASPECT = 1.7f;
    // Where and how the demonstration's copy stands before the camera.
    static constexpr float DISPLAY_DISTANCE = 10.0f;
    static constexpr float DISPLAY_SCALE = 2.0f;
    static constexpr float DISPLAY_TURN_DEGREES = -20.0f;
    static constexpr float DISPLAY_DROP = 2.0f;
    static constexpr int DISPLAY_RENDER_QUEUE = 9000;
    static constexpr float SHRINK_SECONDS = 0.2f;

    // Editor data.
    engine::Ref<engine::ui::Grid> abilityContentGrid;
    std::string abilityIconAtlas;
    std::string InfoCardTemplate;
    float cardScaleSixteenByNine = 1.0f;
    int columnLimFourByThree = 5;
    int columnLimSixteenByNine = 7;
    engine::Ref<AbilityInfoUI> abilityInfoUI;
    engine::Ref<CharacterInfoUI> characterInfoUI;

    std::map<Abilities, engine::Ref<InfoCard>> AbilityInfoCardsByID;
    bool contentIsGenerated = false;
    bool contentIsUpdated = false;
    float cardScale = 1.0f;
    const Ability* currentlySelectedAbility = nullptr;

    engine::Event<AbilityInfoTab> OnPerformAbilityDisplay;
    engine::Event<AbilityInfoTab> OnAbilityDisplayFinished;

    void OnCreate() override;

    void Show();
    void UpdateAbilityInfoCards();
    void HideDisplayInfoContent();
    void DisplayAbilityCardContent(const Ability& ability);
    void ToggleCardSelection(InfoCard& card, bool selected);
    // The ability's demonstration, asked for by the detail panel's button: a copy of the wolf the
    // catalogue shows performs the ability on the new-skill screen, while the glossary steps aside.
    void PerformAbilityDisplay();
    // The demonstration is over: the glossary may come back, and the copy goes in a puff.
    void CleanupAfterTransformation(engine::GameObject* copy);

    int ColumnsForAspect(float aspect) const;

private:
    void GenerateAbilitiesTabContent();
    void SetAbilityCardValues(InfoCard& card, const Ability& ability);
    InfoCard* CardOf(const Ability& ability);

    engine::RoutineHandle displayRoutine_;
    engine::Connection displayButton_;
    // The pending clean-up of a running demonstration.
    engine::Connection CleanupAfterTransformationHandler;
};

}  // namespace Kestrune
