/*
 * Shows the world screen differently while a battle runs, by swapping the camera and filtering the
 * panel groups around the UIView methods. The battle state is asked for anew at each show, so
 * nothing has to be told when a battle starts or ends.
 */
#include "ui/framework/MainToggleView.h"

#include "core/util/IGameStateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "ui/framework/UIParent.h"
#include "ui/ports/IBattleCameraSource.h"

namespace Kestrune {

namespace {
IGameStateMachine* SceneStateMachine() {
    return IGameStateMachine::Find(engine::Engine::Get());
}
}  // namespace

bool MainToggleView::InBattle() {
    const IGameStateMachine* machine = SceneStateMachine();
    return machine && machine->RunningState() == StateNames::Battle;
}

void MainToggleView::OnCreate() {
    UIView::OnCreate();
    // Kept before any Show can replace viewCamera.
    originalCamera = viewCamera;
}

void MainToggleView::Show() {
    if (InBattle()) {
        // InBattle has just found a state machine, so it is used without a null test. If the
        // battle state offers no camera, viewCamera stays as it was.
        auto* battle =
            dynamic_cast<IBattleCameraSource*>(SceneStateMachine()->StateComponent(StateNames::Battle));
        if (battle) viewCamera = battle->BattleCamera();
    }
    UIView::Show();
}

void MainToggleView::ShowUIParents() {
    if (!InBattle()) {
        UIView::ShowUIParents();
        return;
    }
    for (auto& group : uiParents)
        if (group && !group->Showing() && group->Owner().GetComponent<engine::ui::TweenPosition>())
            group->Show();
}

void MainToggleView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                          const Objects& objectsToShowToIgnore) {
    // Undoes the swap made by Show, so the next show outside a battle starts from the screen's own
    // camera.
    viewCamera = originalCamera;
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
