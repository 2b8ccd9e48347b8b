#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class CharacterEntity;
class UIParent;

// The battle's own buttons and panels: start (with the energy it costs), escape, the quest battle's
// bought win with its gem price, and the dialog that offers to feed a wolf instead of fighting.
class BattleUIManager : public engine::Component {
public:
    // Editor data.
    engine::Ref<UIParent> startButton;
    engine::Ref<UIParent> energyCostParent;
    engine::Ref<engine::ui::Label> energyCostLabel;
    engine::Ref<UIParent> escapeButton;
    engine::Ref<UIParent> autoWinButton;
    engine::Ref<engine::ui::Label> autoWinCostLabel;
    engine::Ref<UIParent> goToFeedButton;
    engine::Ref<UIParent> feedWolfPanel;

    std::shared_ptr<CharacterEntity> currentWolfToUpgrade;

    engine::Event<BattleUIManager> BattleButtonPressed;

    void StartBattleButtonClicked();
    void ToggleStartButton(bool on);
    void UpdateEnergyCost(int energyCost);
    void ShowEscapeButton();
    void HideEscapeButton();
    // Only in a quest battle.
    void ShowAutoWinButton();
    void HideAutoWinButton();
    void ShowFeedDialog(std::shared_ptr<CharacterEntity> wolf);
    void HideFeedDialog();

private:
    void ShowAfterDelay(UIParent* group);
    static void HideNow(UIParent* group);

    engine::RoutineHandle movingFeedDialogRoutine;
};

}  // namespace Kestrune
