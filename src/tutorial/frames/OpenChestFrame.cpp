/*
 * Guides the player through opening a chest and then moves on to the habitat view. The script
 * points and talks until the hub reports an opening, clears the screen, locks the currency buttons
 * and waits for the hub to report the end. ForceEnd does the cleaning up itself, because a skip
 * can come before the steps that would have done it.
 */
#include "tutorial/frames/OpenChestFrame.h"

#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void OpenChestFrame::StartFrame() {
    engine::Ref<CurrencyUIManager> currencies = currencyManager;
    engine::Ref<MainSceneUIManager> manager = uiManager;
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & hub) -> auto& { return hub.OpeningChest(); }));
    frameProcesses.push_back(Action([] { TutorialHub().ToggleChestSlots(false, false); }));
    // No runner is passed here or for the arrow, so both vanish at once instead of lingering into
    // the opening show.
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get()));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(Wait(1, this));
    frameProcesses.push_back(Action([currencies] {
        if (auto* c = currencies.Get()) c->ActivateButtonsClickability(false);
    }));
    // Listening starts only after the 1 s wait above, so the script counts on the opening show
    // lasting longer than that.
    frameProcesses.push_back(WaitOnHub<WaitForActionProcess>(
        [](ITutorialHub & hub) -> auto& { return hub.ChestOpeningFinished(); }));
    frameProcesses.push_back(Wait(AFTER_OPENING, this));
    frameProcesses.push_back(Action([manager] {
        if (auto* m = manager.Get()) m->ChangeView(ViewNames::Habitat, false);
    }));
    TutorialEventFrame::StartFrame();
}

void OpenChestFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    // Gives the currency buttons back, whether or not the step that locks them had been reached.
    if (CurrencyUIManager* currencies = currencyManager.Get()) currencies->ActivateButtonsClickability(true);
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
