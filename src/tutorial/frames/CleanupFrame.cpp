/*
 * Puts shared game state back to normal directly in StartFrame, whatever the earlier frames had
 * changed. Only the switch to the Main view is queued as a step, so it plays after everything else
 * is restored. Each object is checked by itself, and a missing one skips only its own part.
 */
#include "tutorial/frames/CleanupFrame.h"

#include "battle/BattleAI.h"
#include "battle/BattleOverlayManager.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParentToggler.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

using namespace frame_steps;

void CleanupFrame::StartFrame() {
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->canShowUpgradeButton = true;
    if (UIParentToggler* toggler = parentToggler.Get()) toggler->ToggleUIParentCanShow(true);
    if (MainViewNavigator* navigator = mainViewNav.Get()) {
        navigator->SetEnabled(true);
        // These flags are separate from the enabled state: ClickRabbitFrame clears canStopDrag on
        // a navigator that stays enabled.
        navigator->canInteract = true;
        navigator->canStopDrag = true;
    }
    if (BattleAI* ai = battleAI.Get()) ai->PauseAction = false;
    ITutorialHub& hub = TutorialHub();
    hub.SetCanShowVIPPanel(true);
    if (engine::ui::Button* skip = skipButton.Get()) {
        // Without the UIFramework service nothing can move the button out, so its object is
        // deactivated instead.
        if (auto* framework = engine::Service<UIFramework>::Find())
            framework->MoveOut(&skip->Owner());
        else
            skip->Owner().SetActive(false);
    }
    // ClickRabbitFrame can be skipped while the world is stopped, and its ForceEnd override
    // handles only the arrow, so normal speed is set here.
    engine::Time::SetTimeScale(1);
    if (PreyMonitor* prey = preyMonitor.Get()) {
        prey->TogglePreyFearBehaviour(true);
        prey->ShowOverlays();
    }
    hub.ToggleQuestButtons(true);
    // FeedWolfFrame turns notifications off and queues no step to turn them on again.
    hub.SetDisableQuestNotification(false);
    for (auto& button : buttonsToReEnable)
        if (engine::ui::Button* b = button.Get()) b->SetEnabled(true);
    // The feeding, breeding and chest lessons switch the currency counters off and leave them so.
    if (CurrencyUIManager* currencies = currencyUIManager.Get())
        currencies->ActivateButtonsClickability(true);

    // The step captures its own reference and checks it when it plays, by which time the manager
    // may be gone.
    engine::Ref<MainSceneUIManager> manager = mainSceneUIManager;
    frameProcesses.push_back(Action([manager] {
        if (auto* m = manager.Get()) m->ChangeView(ViewNames::Main, true);
    }));
    TutorialEventFrame::StartFrame();
}

}  // namespace Kestrune
