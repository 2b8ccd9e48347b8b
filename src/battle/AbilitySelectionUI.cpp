/*
 * Connects the slot buttons to AbilitySelected and manages the arrows that mark possible targets.
 * MoveIn remembers which buttons to keep out and that the bar is showing; the pause pair relies on
 * both to bring back the same bar. ShowTargetSelection adds its arrows to a shared list, which
 * HideTargetSelection empties with a delayed destruction and DestroyArrows empties at once.
 */
#include "battle/AbilitySelectionUI.h"

#include "battle/AbilityButton.h"
#include "battle/IBattleCombatant.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void AbilitySelectionUI::OnBegin() {
    buttonConnections_.clear();
    // Only the first four slots are wired, and an empty reference among them is skipped. Later
    // entries would get stars in MoveIn but raise no selection.
    for (std::size_t slot = 0; slot < abilityButtons.size() && slot < 4; ++slot)
        if (AbilityButton* button = abilityButtons[slot].Get())
            buttonConnections_.push_back(
                button->Pressed.Subscribe([this](Abilities ability) { AbilityButtonPressed(ability); }));
}

void AbilitySelectionUI::AbilityButtonPressed(Abilities ability) {
    AbilitySelected.Raise(ability);
}

void AbilitySelectionUI::MoveIn(const std::vector<int>& levels,
                                const std::optional<std::vector<int>>& slotsToExclude) {
    // Leaving this early keeps the former exclusion list, the stars and the shown flag untouched.
    if (!slotsToExclude) return;
    buttonsToExcludeT.clear();
    // Slot numbers outside the bar and slots without a button are ignored, so a list of 2 and 9 on
    // a four-button bar keeps out only the third button.
    for (int slot : *slotsToExclude)
        if (slot >= 0 && slot < static_cast<int>(abilityButtons.size()) && abilityButtons[slot])
            buttonsToExcludeT.emplace_back(&abilityButtons[slot]->Owner());
    // Slots past the end of the levels show no stars: levels 3 and 1 on four buttons give 3, 1, 0,
    // 0.
    for (std::size_t slot = 0; slot < abilityButtons.size(); ++slot)
        if (abilityButtons[slot])
            abilityButtons[slot]->SetNumberOfStars(slot < levels.size() ? levels[slot] : 0);
    movedInBeforePaused = true;
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay, buttonsToExcludeT);
}

void AbilitySelectionUI::MoveOut() {
    movedInBeforePaused = false;
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
}

// Unlike MoveOut, this leaves movedInBeforePaused as it was, which is how UnpauseMoveIn knows
// whether the bar was showing. A bar already moved out before the pause stays out.
void AbilitySelectionUI::PauseMoveOut() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
}

void AbilitySelectionUI::UnpauseMoveIn() {
    if (!movedInBeforePaused) return;
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay, buttonsToExcludeT);
}

void AbilitySelectionUI::ShowTargetSelection(const std::vector<IBattleCombatant*>& opponents) {
    for (IBattleCombatant* opponent : opponents) {
        // The combatants are the controllers on their bodies.
        auto* body = dynamic_cast<engine::Component*>(opponent);
        if (!body) continue;
        engine::GameObject* object = engine::Prefabs::Instantiate(pointArrowTemplate, rootCanvas.Get());
        auto* arrow = object ? object->GetComponent<PointingArrow>() : nullptr;
        if (!arrow) {
            engine::Log::Error("AbilitySelectionUI: the arrow template " + pointArrowTemplate +
                               " has no PointingArrow");
            if (object) engine::Destroy(object);
            // Each opponent uses the same template, so the loop ends at the first unusable one
            // instead of logging the same error again. Arrows made before this point stay in the
            // list.
            return;
        }
        object->SetName("Arrow_" + body->Owner().Name());
        arrow->gameCamera = battleCam;
        // An arrow that takes taps picks the combatant it points at.
        if (auto* button = object->GetComponentInChildren<engine::ui::Button>(true)) {
            // The opponent is captured as a raw pointer, so the tap first checks this reference to
            // its body. If the body has been destroyed in the meantime, the tap does nothing.
            engine::Ref<engine::Component> target(body);
            button->onClick.Add([this, target, opponent] {
                if (target) TargetSelected.Raise(*opponent);
            });
        }
        arrow->PerformHover3D(&body->Owner(), engine::Vector3(0, -1, 0), ARROW_DISTANCE);
        arrows.emplace_back(arrow);
    }
}

void AbilitySelectionUI::HideTargetSelection() {
    // The arrows of this selection go a second later; a next selection's arrows are not theirs to take.
    std::vector<engine::Ref<PointingArrow>> leaving;
    leaving.swap(arrows);
    for (const auto& arrow : leaving)
        if (arrow) arrow->Deactivate();
    if (leaving.empty()) return;
    // The delayed action may come due after this component has been destroyed, so it holds a
    // checked reference rather than a bare this. The leaving arrows are captured by value, as the
    // local list ends with this call.
    engine::Ref<AbilitySelectionUI> self(this);
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, leaving] {
            if (self) self->DestroyLeavingArrows(leaving);
        },
        ARROW_DESTROY_DELAY);
}

void AbilitySelectionUI::DestroyLeavingArrows(const std::vector<engine::Ref<PointingArrow>>& leaving) {
    // An arrow may have been destroyed during the delay, along with its canvas for example, so
    // each reference is tested again.
    for (const auto& arrow : leaving)
        if (arrow) engine::Destroy(&arrow->Owner());
}

// Takes effect at once, but only for arrows still in the list; those already handed over by
// HideTargetSelection keep their own delay.
void AbilitySelectionUI::DestroyArrows() {
    DestroyLeavingArrows(arrows);
    arrows.clear();
}

void AbilitySelectionUI::GreyOutButton(int slot) {
    if (slot >= 0 && slot < static_cast<int>(abilityButtons.size()) && abilityButtons[slot])
        abilityButtons[slot]->ActivateButton(true);
}

}  // namespace Kestrune
