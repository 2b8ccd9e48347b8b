#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class AbilityButton;
class IBattleCombatant;
class PointingArrow;

// The battle's ability bar: four slot buttons that come in for a turn with their level stars (the
// slots not learned kept out), and the arrows over the combatants a chosen ability may target.
class AbilitySelectionUI : public engine::Component {
public:
    static constexpr float ARROW_DISTANCE = 0.2f;
    static constexpr float ARROW_DESTROY_DELAY = 1.0f;

    // Editor data.
    std::vector<engine::Ref<AbilityButton>> abilityButtons;
    std::string pointArrowTemplate;
    engine::Ref<engine::GameObject> rootCanvas;
    engine::Ref<engine::Component> battleCam;

    engine::Event<AbilitySelectionUI, Abilities> AbilitySelected;
    // A tap on the arrow over a combatant.
    engine::Event<AbilitySelectionUI, IBattleCombatant&> TargetSelected;

    bool movedInBeforePaused = false;
    std::vector<engine::Ref<PointingArrow>> arrows;
    std::vector<engine::Ref<engine::GameObject>> buttonsToExcludeT;

    void OnBegin() override;

    void AbilityButtonPressed(Abilities ability);
    // Nothing without a list of slots to keep out; an empty list shows all four.
    void MoveIn(const std::vector<int>& levels, const std::optional<std::vector<int>>& slotsToExclude);
    void MoveOut();
    void PauseMoveOut();
    void UnpauseMoveIn();
    void ShowTargetSelection(const std::vector<IBattleCombatant*>& opponents);
    void HideTargetSelection();
    void DestroyArrows();
    void GreyOutButton(int slot);

private:
    void DestroyLeavingArrows(const std::vector<engine::Ref<PointingArrow>>& leaving);

    std::vector<engine::Connection> buttonConnections_;
};

}  // namespace Kestrune
