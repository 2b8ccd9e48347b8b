/*
 * Lends the view the battle camera while the battle state is active and gives it back its own
 * camera on hide. Both swaps happen before the base class call, so the base shows or hides with
 * the right camera already set. The state machine is looked up afresh on each query.
 */
#include "ui/MainToggleView.h"

#include "app/StateMachine.h"
#include "core/StateNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "ui/IBattleCameraSource.h"
#include "ui/UIParent.h"

namespace Kestrune {

namespace {
StateMachine* SceneStateMachine() {
    return engine::Engine::Get().FindObjectOfType<StateMachine>(true);
}
}  // namespace

bool MainToggleView::InBattle() {
    StateMachine* machine = SceneStateMachine();
    return machine && machine->Started() && machine->GetActiveState() == StateNames::Battle;
}

void MainToggleView::OnCreate() {
    UIView::OnCreate();
    originalCamera = viewCamera;
}

void MainToggleView::Show() {
    if (InBattle()) {
        auto* battle = dynamic_cast<IBattleCameraSource*>(SceneStateMachine()->GetState(StateNames::Battle));
        // If the battle state offers no camera source, the view keeps the camera it has.
        if (battle) viewCamera = battle->BattleCamera();
    }
    UIView::Show();
}

void MainToggleView::ShowUIParents() {
    if (!InBattle()) {
        UIView::ShowUIParents();
        return;
    }
    // In battle only hidden groups with a position tween on their own object are shown; the others
    // are left as they are.
    for (auto& group : uiParents)
        if (group && !group->Showing() && group->Owner().GetComponent<engine::ui::TweenPosition>())
            group->Show();
}

void MainToggleView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                          const Objects& objectsToShowToIgnore) {
    // Runs after a non-battle show too, so a viewCamera assigned after OnCreate is replaced here.
    viewCamera = originalCamera;
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
