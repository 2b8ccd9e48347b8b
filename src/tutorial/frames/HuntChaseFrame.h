#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

namespace QTE {
class QTEHandlerMain;
}
class TutorialDialogue;
class UIOverlayDisplayer;

// Waits for the chase to begin, then stops time three times around the quick-time slide bar. A
// return to the Normal state before its last step (the prey escaped, the chase was left) ends it
// with fallback. The Hunt and Normal states are heard through the tutorial hub.
class HuntChaseFrame : public TutorialEventFrame {
public:
    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData startHuntDialogData;
    TutorialDialogueData qteHuntDialogData;
    engine::Ref<QTE::QTEHandlerMain> qteHandler;
    engine::Ref<UIOverlayDisplayer> uiOverlayDisplayer;

    void StartFrame() override;
    void EndFrame(bool fallback) override;
    void ForceEnd() override;

private:
    engine::Connection EndFrameHandler;
};

}  // namespace Kestrune
