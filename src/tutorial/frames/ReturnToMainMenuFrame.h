#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class HabitatCamera;
class MainView;
class PointingArrow;
class PreyMonitor;
class TutorialDialogue;
class UIParent;

// Points at the button back to the Main screen and waits until that screen shows.
class ReturnToMainMenuFrame : public TutorialEventFrame {
public:
    TutorialDialogueData dialogueData;
    PointingArrowData arrowData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<MainView> mainView;
    engine::Ref<UIParent> returnButton;
    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<HabitatCamera> habCam;
    engine::Ref<UIParent> meatParent;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
