/*
 * Queues the lesson that leads into a battle: the escape button goes off, message and arrow
 * appear, and a wait on the hub's BattleStarted event holds the queue. The steps behind that wait
 * undo the ones before it, and ForceEnd does the same undoing directly.
 */
#include "tutorial/frames/BattleStartFrame.h"

#include "engine/ui/Button.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void BattleStartFrame::StartFrame() {
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(escapeButton.Get(), false));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & hub) -> auto& { return hub.BattleStarted(); }));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get()));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(escapeButton.Get(), true));
    TutorialEventFrame::StartFrame();
}

// A skip can land before the undoing steps have played. Each reference is checked by itself, so a
// missing dialogue does not keep the escape button off.
void BattleStartFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (engine::ui::Button* escape = escapeButton.Get()) escape->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
