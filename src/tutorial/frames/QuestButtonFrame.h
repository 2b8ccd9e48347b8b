#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class MainViewNavigator;
class PointingArrow;
class TutorialDialogue;
class UIParent;

// Leads the player to open the quest log (heard through the tutorial hub); at its normal end the
// arrow stays for the next frame.
class QuestButtonFrame : public TutorialEventFrame {
public:
    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData dialogueData;
    engine::Ref<PointingArrow> arrow;
    PointingArrowData arrowData;
    engine::Ref<UIParent> QuestButtonParent;
    engine::Ref<MainViewNavigator> mainViewNav;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
