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

// Lets only the first listed quest of one kind be claimed and waits for the claim. With no listed
// quest of that kind it logs so and ends at once.
class ClaimQuestButtonFrame : public TutorialEventFrame {
public:
    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;
    // The integer of a QuestType.
    int questTypeToEnable = 0;
    std::vector<engine::Ref<engine::ui::Button>> buttonsToDisable;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
