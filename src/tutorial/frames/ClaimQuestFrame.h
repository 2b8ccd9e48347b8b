#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class PointingArrow;
class TutorialDialogue;

// After a claim: hides the chest slots, switches the reward's "later" button off and points the
// player on until the quest log shows again.
class ClaimQuestFrame : public TutorialEventFrame {
public:
    TutorialDialogueData dialogueData;
    PointingArrowData arrowData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<engine::ui::Button> laterButton;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
