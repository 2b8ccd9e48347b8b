/*
 * Queues a timed sequence that hides the chest slots, shows a message, blocks the later button and
 * then brings the arrow. It holds until the hub reports the quest log shown, and the message goes
 * after a further 0.5 wait.
 */
#include "tutorial/frames/ClaimQuestFrame.h"

#include "engine/ui/Button.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void ClaimQuestFrame::StartFrame() {
    frameProcesses.push_back(Wait(0.1f, this));
    frameProcesses.push_back(Action([] { TutorialHub().ToggleChestSlots(false, false); }));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(Wait(0.5f, this));
    // Goes off before the arrow appears, so the player cannot take this way out once the arrow
    // points at the next step.
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(laterButton.Get(), false));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & hub) -> auto& { return hub.QuestLogShown(); }));
    frameProcesses.push_back(Wait(0.5f, this));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    TutorialEventFrame::StartFrame();
}

// A skip can come at any step, so message, arrow and button are all put back without asking which
// steps had played.
void ClaimQuestFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (engine::ui::Button* later = laterButton.Get()) later->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
