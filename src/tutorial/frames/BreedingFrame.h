#pragma once

#include <vector>

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class BreedController;
class CharacterSelectUI;
class CurrencyUIManager;
class HabitatView;
class PointingArrow;
class TutorialDialogue;
class UIParent;

// Walks through choosing two parents, breeding them and placing the cub. Of the four picker panels
// it locks, only the left picker's first and the right picker's second are ever unlocked, one at a
// time.
class BreedingFrame : public TutorialEventFrame {
public:
    static constexpr float AFTER_BREED = 2.0f;

    TutorialDialogueData entryDialogueData;
    TutorialDialogueData leftParentDialogue;
    TutorialDialogueData rightParentDialogue;
    TutorialDialogueData breedDialogueData;
    TutorialDialogueData addToHabitatDialogue;
    PointingArrowData leftParentArrowData;
    PointingArrowData rightParentArrowData;
    PointingArrowData breedArrowData;
    PointingArrowData addToHabitatArrowData;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<BreedController> breedController;
    engine::Ref<HabitatView> habitatView;
    engine::Ref<CharacterSelectUI> leftBreedCharacterSelectUI;
    engine::Ref<CharacterSelectUI> rightBreedCharacterSelectUI;
    std::vector<engine::Ref<engine::ui::Button>> buttonsToDisable;
    engine::Ref<CurrencyUIManager> currencyUIManager;
    engine::Ref<UIParent> breedParent;

    void StartFrame() override;
    void ForceEnd() override;

private:
    std::vector<engine::ui::Button*> Buttons() const;
};

}  // namespace Kestrune
