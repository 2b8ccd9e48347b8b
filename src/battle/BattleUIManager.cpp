/*
 * Shows and hides the battle's panels on request and raises an event when the start button is
 * pressed. Panels appear after the interface's standard delay, measured in real time, and are told
 * to hide at once. The feed dialog keeps a handle to its pending show so that it can be called
 * off.
 */
#include "battle/BattleUIManager.h"

#include <string>

#include "battle/BattleData.h"
#include "battle/BattleUtilities.h"
#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void BattleUIManager::ShowAfterDelay(UIParent* group) {
    if (!group) return;
    // The panel may be destroyed during the wait, so it is held as a Ref and tested again when the
    // delay ends.
    engine::Ref<UIParent> target(group);
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [target] {
            if (target) target->Show();
        },
        UIFramework::standardMoveInDelay);
}

void BattleUIManager::HideNow(UIParent* group) {
    if (group) group->Hide();
}

void BattleUIManager::StartBattleButtonClicked() {
    // Sound is optional: without the service the button press is still announced.
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) {
        sound->PlayMusic(sound->battleMusic, true, 0.5f);
        sound->PlayOnce(sound->battleStartSfx);
    }
    BattleButtonPressed.Raise();
}

// The two directions are not mirror images. Switching on leaves the energy cost to
// UpdateEnergyCost and swaps the auto-win button for escape; switching off hides the cost along
// with the button and leaves escape alone.
void BattleUIManager::ToggleStartButton(bool on) {
    if (on) {
        ShowAfterDelay(startButton.Get());
        HideAutoWinButton();
        ShowEscapeButton();
    } else {
        HideNow(energyCostParent.Get());
        HideNow(startButton.Get());
    }
}

void BattleUIManager::UpdateEnergyCost(int energyCost) {
    // A battle that costs nothing shows no cost panel at all, rather than a 0.
    if (energyCost <= 0) {
        HideNow(energyCostParent.Get());
        return;
    }
    if (energyCostLabel) energyCostLabel->SetText(std::to_string(energyCost));
    ShowAfterDelay(energyCostParent.Get());
}

void BattleUIManager::ShowEscapeButton() {
    ShowAfterDelay(escapeButton.Get());
}

void BattleUIManager::HideEscapeButton() {
    HideNow(escapeButton.Get());
}

void BattleUIManager::ShowAutoWinButton() {
    if (!BattleData::IsQuestBattle()) return;
    ShowAfterDelay(autoWinButton.Get());
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* xp = hub ? hub->GetPlayerXpBank() : nullptr;
    // The price depends on the player's level, so without a hub or an experience bank the label
    // keeps the text it had.
    if (autoWinCostLabel && xp)
        autoWinCostLabel->SetText(
            std::to_string(BattleUtilities::GemCostToWinBattleAtLevel(xp->PlayerLevel())));
}

void BattleUIManager::HideAutoWinButton() {
    HideNow(autoWinButton.Get());
}

void BattleUIManager::ShowFeedDialog(std::shared_ptr<CharacterEntity> wolf) {
    // Stored before the panel check, so the chosen wolf is recorded even when there is no panel to
    // show.
    currentWolfToUpgrade = std::move(wolf);
    // A second call during the delay replaces the first, so only one show is ever pending.
    movingFeedDialogRoutine.Stop();
    if (!feedWolfPanel) return;
    engine::Ref<UIParent> panel(feedWolfPanel);
    // ShowAfterDelay would do the same but gives back no handle, and HideFeedDialog needs one to
    // stop the wait.
    movingFeedDialogRoutine = ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [panel] {
            if (panel) panel->Show();
        },
        UIFramework::standardMoveInDelay);
}

void BattleUIManager::HideFeedDialog() {
    // The pending show is stopped first; otherwise a dialog closed during the delay would open
    // afterwards.
    movingFeedDialogRoutine.Stop();
    HideNow(feedWolfPanel.Get());
}

}  // namespace Kestrune
