/*
 * Builds the step list that leads the player through two guided rounds of a battle, then hands
 * over to the base frame. Most of StartFrame only queues work: the opponent is held, let go for a
 * timed gap between the rounds, and held again until the battle's normal state returns. ForceEnd
 * clears up directly, since the queued steps that would do so may not have run.
 */
#include "tutorial/frames/BattleFrame.h"

#include "battle/PlayerAbilitySelectionHandler.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/ui/Button.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

using namespace frame_steps;

void BattleFrame::StartFrame() {
    // Takes effect at once, unlike the queued steps below.
    TutorialHub().SetDisableQuestNotification(true);
    // The lambdas capture references and look the object up when their step runs, so one gone by
    // then is skipped; a raw pointer taken here would not show that.
    engine::Ref<TurnBasedBattleController> battle = battleController;
    engine::Ref<PreyMonitor> prey = preyMonitor;
    auto holdOpponent = [battle](bool hold) {
        return Action([battle, hold] {
            if (auto* b = battle.Get()) b->ToggleAIActionPause(hold);
        });
    };
    TutorialDialogue* dialogue = tutorialDialogue.Get();
    TurnBasedBattleController* controller = battleController.Get();
    PlayerAbilitySelectionHandler* abilities = abilitySelectionHandler.Get();
    PlayerActionSelectionHandler* targets = playerActionSelectionHandler.Get();
    std::vector<engine::ui::Button*> chestButtons;
    for (auto& button : chestToggleButtons) chestButtons.push_back(button.Get());

    // The escape button stays off through the whole list and comes back with its last step.
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(escapeButton.Get(), false));
    frameProcesses.push_back(holdOpponent(true));
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(controller, &TurnBasedBattleController::PlayerTurnReady));
    frameProcesses.push_back(ShowMessage(dialogue, dialogueData));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(
        WaitOn<WaitForAbilitySelectionProcess>(abilities, &PlayerAbilitySelectionHandler::AbilitySelected));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(HideMessage(dialogue));
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(targets, &PlayerActionSelectionHandler::TargetSelected));
    frameProcesses.push_back(Wait(AFTER_FIRST_PICK, this));
    // The opponent is free for OPPONENT_TURN between the player's two turns, then held again
    // before the second turn is awaited.
    frameProcesses.push_back(holdOpponent(false));
    frameProcesses.push_back(Wait(OPPONENT_TURN, this));
    frameProcesses.push_back(holdOpponent(true));
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(controller, &TurnBasedBattleController::PlayerTurnReady));
    // The second round repeats the arrow but not the message, which was hidden after the first
    // ability pick.
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(
        WaitOn<WaitForAbilitySelectionProcess>(abilities, &PlayerAbilitySelectionHandler::AbilitySelected));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(HideMessage(dialogue));
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(targets, &PlayerActionSelectionHandler::TargetSelected));
    // The lambda returns auto& so that the wait gets the hub's own event; plain auto would return
    // by value.
    frameProcesses.push_back(WaitOnHub<WaitForActionProcess>(
        [](ITutorialHub & hub) -> auto& { return hub.NormalStateInitiated(); }));
    frameProcesses.push_back(holdOpponent(false));
    frameProcesses.push_back(Wait(0.5f, this));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(chestButtons, false));
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->HideOverlays();
    }));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(escapeButton.Get(), true));
    // Comes last, so the base frame starts with the full list.
    TutorialEventFrame::StartFrame();
}

void BattleFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    // The list may be cut off while the opponent is held and the escape button is off, so both are
    // released here.
    if (TurnBasedBattleController* battle = battleController.Get()) battle->ToggleAIActionPause(false);
    if (engine::ui::Button* escape = escapeButton.Get()) escape->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
