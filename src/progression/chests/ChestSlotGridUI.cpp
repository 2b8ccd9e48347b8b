/*
 * Plays the bar's slide and keeps the shown state that listeners read after OnToggleChange. A
 * click flips that state through ToggleChestSlotParent, which also shows or hides the two toggle
 * buttons.
 */
#include "progression/chests/ChestSlotGridUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenPosition.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void ChestSlotGridUI::ToggleChestSlotParent(bool show, bool enableActivity) {
    if (engine::ui::TweenPosition* tween = positionTween.Get()) {
        tween->SetEnabled(true);
        tween->Play(show);
    }
    // Set before the event is raised, because the listener in ChestSlotsController reads
    // CurrentlyShowing to choose the view.
    currentlyShowing_ = show;
    ToggleGridToggleButtons(enableActivity);
    OnToggleChange.Raise();
}

void ChestSlotGridUI::ToggleGridToggleButtons(bool on) {
    if (engine::ui::Button* arrow = arrowButton.Get()) {
        UIFramework* framework = engine::Service<UIFramework>::Find();
        // Without a framework the arrow appears or vanishes at once instead of moving.
        if (!framework)
            arrow->Owner().SetActive(on);
        else if (on)
            framework->MoveIn(&arrow->Owner());
        else
            framework->MoveOut(&arrow->Owner());
    }
    if (engine::ui::Button* chest = chestButton.Get()) chest->Owner().SetActive(on);
}

void ChestSlotGridUI::ButtonToggleGrid() {
    ToggleChestSlotParent(!currentlyShowing_, true);
    UISounds::PlayForwardButton();
}

}  // namespace Kestrune
