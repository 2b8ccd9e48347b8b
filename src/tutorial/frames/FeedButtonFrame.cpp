/*
 * Queues the way into the habitat: after a pause comes the message, then the button's group, the
 * arrow and last the enabled button. Once the habitat view is shown, the group and the message are
 * hidden again.
 */
#include "tutorial/frames/FeedButtonFrame.h"

#include "habitats/HabitatView.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void FeedButtonFrame::StartFrame() {
    frameProcesses.push_back(Wait(1, this));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), feedButtonDialogueData));
    frameProcesses.push_back(Wait(0.5f, this));
    // The group is shown before its button is enabled, and the arrow is already up when the button
    // starts to react.
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(habitatButtonParent.Get(), true));
    frameProcesses.push_back(ShowArrow(arrow.Get(), feedButtonPointArrowData));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(habitatButton.Get(), true));
    // Converted to UIView to match the class that declares OnViewShown.
    UIView* view = habitatView.Get();
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(view, &UIView::OnViewShown));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(habitatButtonParent.Get(), false));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    TutorialEventFrame::StartFrame();
}

// A normal end leaves the arrow up for the next frame, but after a skip it is put away.
void FeedButtonFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
