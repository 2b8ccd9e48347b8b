#pragma once

#include <vector>

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class PlayerAbilitySelectionHandler;
class PlayerActionSelectionHandler;
class PointingArrow;
class PreyMonitor;
class TurnBasedBattleController;
class TutorialDialogue;

// Holds the opponent back while the player picks an ability and a target twice, letting it act
// for 1 s of game time between the two, and waits until the battle is over.
class BattleFrame : public TutorialEventFrame {
public:
    static constexpr float AFTER_FIRST_PICK = 2.0f;
    static constexpr float OPPONENT_TURN = 1.0f;

    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;
    TutorialDialogueData dialogueData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<TurnBasedBattleController> battleController;
    engine::Ref<PlayerAbilitySelectionHandler> abilitySelectionHandler;
    engine::Ref<PlayerActionSelectionHandler> playerActionSelectionHandler;
    std::vector<engine::Ref<engine::ui::Button>> chestToggleButtons;
    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<engine::ui::Button> escapeButton;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
