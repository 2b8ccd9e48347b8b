/*
 * Connects a scene button's click to Clicked, which picks what to do from the action id. A claim
 * only locks the button for a moment, the main-room choice goes to the scene loader, and the other
 * ids except None go to the main-scene manager. The click handler is added in OnBegin under this
 * component as its key, and OnDestroy removes it by that same key.
 */
#include "app/ButtonClick.h"

#include "app/SceneNames.h"
#include "app/TransDDOL.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

namespace {
bool InMainScene() {
    return engine::Engine::Get().ActiveSceneName() == SceneNames::MAIN_SCENE;
}
}  // namespace

void ButtonClick::OnBegin() {
    if (!thisButton) thisButton = Owner().GetComponent<engine::ui::Button>();
    if (InMainScene() && !mainUI) mainUI = engine::Service<MainSceneUIManager>::Find();
    if (auto* button = thisButton.Get()) button->onClick.Add({this, "ButtonClick"}, [this] { Clicked(); });
}

void ButtonClick::OnDestroy() {
    if (auto* button = thisButton.Get()) button->onClick.RemoveAllOf(this);
}

void ButtonClick::Clicked() {
    engine::ui::Button* button = thisButton.Get();
    if (button && !button->IsEnabled()) return;
    switch (action) {
        case UIButtonAction::Claim:
            // The lock is taken only together with the routine that ends it; a claim is not passed
            // on to the manager from here.
            if (button && Owner().ActiveInHierarchy()) {
                button->SetIsEnabled(false);
                StartRoutine(UnlockLater());
            }
            return;
        case UIButtonAction::ChooseMainRoom:
            if (TransDDOL* loader = TransDDOL::Instance())
                loader->ChooseMainRoom();
            else
                engine::Log::Warning("ButtonClick: no scene loader to choose the main room with");
            return;
        case UIButtonAction::None:
            return;
        default:
            // The scene is checked again because it may have changed since OnBegin.
            if (MainSceneUIManager* manager = mainUI.Get(); manager && InMainScene())
                manager->ButtonClick(action);
            return;
    }
}

engine::Routine ButtonClick::UnlockLater() {
    co_await engine::WaitSeconds(CLAIM_LOCK_SECONDS);
    if (engine::ui::Button* button = thisButton.Get()) button->SetIsEnabled(true);
}

}  // namespace Kestrune
