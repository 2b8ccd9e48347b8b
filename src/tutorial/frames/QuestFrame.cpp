/*
 * Narrows the quest log to one kind of quest, points at its go button and waits until the player
 * follows it. The hub supplies the button at run time, so the lookup comes before any step is
 * queued. ForceEnd widens the log again and re-enables the listed buttons.
 */
#include "tutorial/frames/QuestFrame.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void QuestFrame::StartFrame() {
    engine::GameObject* go = FocusQuestOfKind("QuestFrame", questTypeToEnable);
    // The base class is still started, with no steps queued, so that the frame finishes and the
    // tutorial is not held up.
    if (!go) {
        TutorialEventFrame::StartFrame();
        return;
    }
    // Must be set before the data goes to ShowArrow below, since the target is known only now.
    arrowData.target = go;
    // A button that no longer exists stays in this list as a null entry.
    const std::vector<engine::ui::Button*> buttons = Pointers(buttonsToDisable);
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(buttons, false));
    frameProcesses.push_back(Wait(0.2f, this));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(std::make_shared<WaitForQuestTypeAction<int>>(
        [](WaitForQuestTypeAction<int>::Handler h) {
            return TutorialHub().SubscribeGoingToQuest(std::move(h));
        },
        questTypeToEnable));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get()));
    frameProcesses.push_back(Wait(0.2f, this));
    TutorialEventFrame::StartFrame();
}

void QuestFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    // Undoes the narrowing done by FocusQuestOfKind, for quests of other kinds too.
    TutorialHub().ToggleQuestButtons(true);
    for (auto& button : buttonsToDisable)
        if (engine::ui::Button* b = button.Get()) b->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
