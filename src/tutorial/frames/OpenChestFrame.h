#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class CurrencyUIManager;
class MainSceneUIManager;
class PointingArrow;
class TutorialDialogue;

// Waits for a chest to be opened (heard through the tutorial hub) and shows the habitat screen
// 0.5 s of game time after the opening show ends.
class OpenChestFrame : public TutorialEventFrame {
public:
    static constexpr float AFTER_OPENING = 0.5f;

    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData dialogueData;
    engine::Ref<MainSceneUIManager> uiManager;
    engine::Ref<CurrencyUIManager> currencyManager;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
