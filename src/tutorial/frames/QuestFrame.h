#pragma once

#include <vector>

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class PointingArrow;
class TutorialDialogue;

// Lets only the first listed quest of one kind be started and waits until the player goes to it.
// With no listed quest of that kind it logs so and ends at once, and the tutorial goes on.
class QuestFrame : public TutorialEventFrame {
public:
    TutorialDialogueData dialogueData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    PointingArrowData arrowData;
    // The integer of a QuestType.
    int questTypeToEnable = 0;
    std::vector<engine::Ref<engine::ui::Button>> buttonsToDisable;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
