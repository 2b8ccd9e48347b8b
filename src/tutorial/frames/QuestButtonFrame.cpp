/*
 * Introduces the quest button and waits for the quest log to appear. The navigator is disabled and
 * a message has to be tapped away before the button and the arrow are shown. When the log opens
 * the button's parent is switched off again, while the arrow is left alone.
 */
#include "tutorial/frames/QuestButtonFrame.h"

#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

using namespace frame_steps;

void QuestButtonFrame::StartFrame() {
    engine::Ref<MainViewNavigator> navigator = mainViewNav;
    frameProcesses.push_back(Action([navigator] {
        if (auto* n = navigator.Get()) n->SetEnabled(false);
    }));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    // Shown only after the tap, so the tap that dismisses the message cannot land on the button.
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(QuestButtonParent.Get(), true));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & hub) -> auto& { return hub.QuestLogShown(); }));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(QuestButtonParent.Get(), false));
    TutorialEventFrame::StartFrame();
}

void QuestButtonFrame::ForceEnd() {
    // Unlike the script's normal end, a skip takes the arrow away as well.
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
