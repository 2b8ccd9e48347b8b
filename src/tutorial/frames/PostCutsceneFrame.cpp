/*
 * Hides a leftover arrow, waits for the level-up popup to close, then shows a message until the
 * player taps.
 */
#include "tutorial/frames/PostCutsceneFrame.h"

#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PopupWindow.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

using namespace frame_steps;

void PostCutsceneFrame::StartFrame() {
    frameProcesses.push_back(HideArrow(arrow.Get()));
    // Converted to the base class first, because WaitOn needs the object and the member pointer to
    // name the same type.
    PopupWindow* popup = playerLevelUpPanel.Get();
    // Subscribed when the step plays, so the popup has to close after that point to be heard.
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(popup, &PopupWindow::OnPopUpHide));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), tutorialDialogueData));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    TutorialEventFrame::StartFrame();
}

void PostCutsceneFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
