/*
 * Points the arrow at a quest of the configured kind, disables the listed buttons and waits for
 * the hub's QuestClaimed event. The quest buttons go off after the claim, and ForceEnd turns them
 * and the listed buttons on again.
 */
#include "tutorial/frames/ClaimQuestButtonFrame.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void ClaimQuestButtonFrame::StartFrame() {
    engine::GameObject* go = FocusQuestOfKind("ClaimQuestButtonFrame", questTypeToEnable);
    if (!go) {
        // The base start still has to run: with no steps queued it ends the frame, and the
        // tutorial moves on instead of waiting for a claim that cannot come.
        TutorialEventFrame::StartFrame();
        return;
    }
    // Set before ShowArrow is built, because the quest's object is known only now.
    arrowData.target = go;
    const std::vector<engine::ui::Button*> buttons = Pointers(buttonsToDisable);
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(buttons, false));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & h) -> auto& { return h.QuestClaimed(); }));
    frameProcesses.push_back(Action([] { TutorialHub().ToggleQuestButtons(false); }));
    TutorialEventFrame::StartFrame();
}

void ClaimQuestButtonFrame::ForceEnd() {
    TutorialHub().ToggleQuestButtons(true);
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    for (auto& button : buttonsToDisable)
        if (engine::ui::Button* b = button.Get()) b->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
