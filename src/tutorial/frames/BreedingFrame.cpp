/*
 * Prepares the breeding screen at once, then queues the lesson as steps. The preparation shows the
 * breed group, locks both panels of both pickers, aims the two parent arrows and turns quest
 * notifications and currency buttons off. The queue opens one panel, waits for a parent to spawn,
 * locks it again and repeats this for the other side, then waits for the breeding and for the
 * habitat view. ForceEnd releases what a skip would leave locked or disabled.
 */
#include "tutorial/frames/BreedingFrame.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "habitats/BreedController.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/HabitatView.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

using namespace frame_steps;

namespace {

// Does nothing when the picker is gone or has no panel at that index, so callers can pass 0 and 1
// without checking.
void Lock(const engine::Ref<CharacterSelectUI>& picker, int panel, bool locked) {
    CharacterSelectUI* ui = picker.Get();
    if (CharacterSelectPanel* p = ui ? ui->GetSelectPanelTransform(panel) : nullptr)
        p->TogglePanelSelectionLock(locked);
}

// Gives null in the same cases in which Lock does nothing; the arrow data is then left without a
// target.
engine::GameObject* PanelObject(const engine::Ref<CharacterSelectUI>& picker, int panel) {
    CharacterSelectUI* ui = picker.Get();
    CharacterSelectPanel* p = ui ? ui->GetSelectPanelTransform(panel) : nullptr;
    return p ? &p->Owner() : nullptr;
}

}  // namespace

std::vector<engine::ui::Button*> BreedingFrame::Buttons() const {
    return frame_steps::Pointers(buttonsToDisable);
}

void BreedingFrame::StartFrame() {
    if (UIParent* group = breedParent.Get(); group && !group->Showing()) group->Show();
    // The parent arrows aim at panels looked up at run time, so both targets have to be filled in
    // before the ShowArrow steps below are built from this data.
    leftParentArrowData.target = PanelObject(leftBreedCharacterSelectUI, 0);
    Lock(leftBreedCharacterSelectUI, 1, true);
    Lock(leftBreedCharacterSelectUI, 0, true);
    rightParentArrowData.target = PanelObject(rightBreedCharacterSelectUI, 1);
    Lock(rightBreedCharacterSelectUI, 0, true);
    Lock(rightBreedCharacterSelectUI, 1, true);
    TutorialHub().SetDisableQuestNotification(true);
    if (CurrencyUIManager* currencies = currencyUIManager.Get())
        currencies->ActivateButtonsClickability(false);

    TutorialDialogue* dialogue = tutorialDialogue.Get();
    PointingArrow* pointer = arrow.Get();
    BreedController* breed = breedController.Get();
    // Turns Lock into a step, so the change happens when the queue reaches it and not while the
    // queue is being built. The picker reference is captured by value because the step can play
    // after StartFrame has returned.
    auto lock = [](engine::Ref<CharacterSelectUI> picker, int panel, bool locked) {
        return Action([picker, panel, locked] { Lock(picker, panel, locked); });
    };
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(Buttons(), false));
    frameProcesses.push_back(ShowMessage(dialogue, entryDialogueData));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(dialogue, this));
    frameProcesses.push_back(ShowArrow(pointer, leftParentArrowData));
    frameProcesses.push_back(ShowMessage(dialogue, leftParentDialogue));
    // Both parent steps wait on the same ParentSpawned event, so the open panel is what ties a
    // spawn to a side. Left panel 0 opens, the first spawn ends the wait and the panel locks
    // again; only then does right panel 1 open for the second spawn. Leaving the left panel open
    // would let another left choice end the right side's wait.
    frameProcesses.push_back(lock(leftBreedCharacterSelectUI, 0, false));
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(breed, &BreedController::ParentSpawned));
    frameProcesses.push_back(lock(leftBreedCharacterSelectUI, 0, true));
    frameProcesses.push_back(ShowArrow(pointer, rightParentArrowData));
    frameProcesses.push_back(HideMessage(dialogue, this));
    frameProcesses.push_back(ShowMessage(dialogue, rightParentDialogue));
    frameProcesses.push_back(lock(rightBreedCharacterSelectUI, 1, false));
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(breed, &BreedController::ParentSpawned));
    frameProcesses.push_back(lock(rightBreedCharacterSelectUI, 1, true));
    frameProcesses.push_back(HideMessage(dialogue, this));
    frameProcesses.push_back(ShowArrow(pointer, breedArrowData));
    frameProcesses.push_back(ShowMessage(dialogue, breedDialogueData));
    frameProcesses.push_back(
        WaitOn<WaitForCharacterBredActionProcess>(breed, &BreedController::CharacterBred));
    frameProcesses.push_back(HideArrow(pointer));
    // The arrow is already hidden during this wait of 2.0, while the breeding message stays up
    // until the HideMessage two steps further on.
    frameProcesses.push_back(Wait(AFTER_BREED, this));
    frameProcesses.push_back(ShowArrow(pointer, addToHabitatArrowData));
    frameProcesses.push_back(HideMessage(dialogue));
    // The arrow is still travelling from the step before: it re-aims over the short travel time.
    frameProcesses.push_back(ShowArrow(pointer, addToHabitatArrowData));
    frameProcesses.push_back(ShowMessage(dialogue, addToHabitatDialogue));
    // Converted to UIView so that the pointer has the class named in &UIView::OnViewShown.
    UIView* habitats = habitatView.Get();
    frameProcesses.push_back(WaitOn<WaitForActionProcess>(habitats, &UIView::OnViewShown));
    // Notifications were switched off directly in StartFrame but return as a step, after the
    // habitat view has been shown. The ForceEnd override does not touch them; after a skip
    // CleanupFrame turns them back on.
    frameProcesses.push_back(Action([] { TutorialHub().SetDisableQuestNotification(false); }));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(Buttons(), true));
    TutorialEventFrame::StartFrame();
}

void BreedingFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    for (engine::ui::Button* button : Buttons())
        if (button) button->SetEnabled(true);
    // The pickers work again after a skip.
    for (int panel : {0, 1}) {
        // Releases all four panels without asking how far the queue got, since StartFrame locked
        // all four before the first step.
        Lock(leftBreedCharacterSelectUI, panel, false);
        Lock(rightBreedCharacterSelectUI, panel, false);
    }
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
