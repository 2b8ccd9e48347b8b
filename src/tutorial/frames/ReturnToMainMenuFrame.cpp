/*
 * Queues a script that puts up the arrow, message and return button, stands still until the view
 * raises OnViewShown, then takes them down along with the prey overlays and the meat group.
 * Nothing queued runs until the base StartFrame plays step 0. ForceEnd undoes the visible parts
 * directly, since a skip can come at any step.
 */
#include "tutorial/frames/ReturnToMainMenuFrame.h"

#include "habitats/HabitatCamera.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/MainView.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIParent.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

using namespace frame_steps;

void ReturnToMainMenuFrame::StartFrame() {
    // Runs at once rather than as a step, so dragging is off before the arrow shows; in this class
    // only ForceEnd turns it on again.
    if (HabitatCamera* camera = habCam.Get()) camera->ToggleDragMovement(false);
    engine::Ref<PreyMonitor> prey = preyMonitor;
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(returnButton.Get(), true));
    // Held as UIView to match the class of the member pointer passed below.
    UIView* view = mainView.Get();
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(view, &UIView::OnViewShown));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(returnButton.Get(), false));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->HideOverlays();
    }));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(meatParent.Get(), false));
    // Has to come last: steps that finish at once chain on immediately, and running off the end of
    // the list ends the frame.
    TutorialEventFrame::StartFrame();
}

void ReturnToMainMenuFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (HabitatCamera* camera = habCam.Get()) camera->ToggleDragMovement(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
