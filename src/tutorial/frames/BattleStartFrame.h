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

// A message and the arrow with the escape button off until the battle begins (the Battle state is
// heard through the tutorial hub).
class BattleStartFrame : public TutorialEventFrame {
public:
    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;
    TutorialDialogueData dialogueData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<engine::ui::Button> escapeButton;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
