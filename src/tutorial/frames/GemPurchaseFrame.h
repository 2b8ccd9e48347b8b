#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class HabitatCamera;
class PointingArrow;
class Supply;
class TimeDelayUI;
class TutorialDialogue;

// A throbbing arrow and a message while a timed action with a gem skip runs: ends at the first
// change of the gem amount, or when the watched timer finishes (run out or skipped with gems).
class GemPurchaseFrame : public TutorialEventFrame {
public:
    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData dialogueData;
    // Lives as long as the game.
    Supply* gemSupply = nullptr;
    engine::Ref<HabitatCamera> habitatCamera;
    engine::Ref<TimeDelayUI> timeDelay;

    void StartFrame() override;
    void EndFrame(bool fallback) override;
    void ForceEnd() override;

private:
    engine::Connection timeDelayFinished_;
};

}  // namespace Kestrune
