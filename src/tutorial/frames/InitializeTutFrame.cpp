/*
 * Switches off parts of the main scene in two stages. Flags, the VIP panel and the chest slots are
 * set directly in StartFrame, while the camera, navigator, labels and prey fear are changed by
 * queued steps behind a delay. The class switches nothing back on, so whatever needs these parts
 * later has to enable them itself.
 */
#include "tutorial/frames/InitializeTutFrame.h"

#include "battle/BattleOverlayManager.h"
#include "engine/camera/TouchCamera.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIParentToggler.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

using namespace frame_steps;

void InitializeTutFrame::StartFrame() {
    if (BattleOverlayManager* overlays = battleOverlayManager.Get()) overlays->canShowUpgradeButton = false;
    if (UIParentToggler* toggler = uiParentToggler.Get()) toggler->ToggleUIParentCanShow(false);
    // Blocks interaction during the delay too; the navigator as a whole is disabled only by a
    // later step.
    if (MainViewNavigator* navigator = nav.Get()) navigator->canInteract = false;
    TutorialHub().SetCanShowVIPPanel(false);

    engine::Ref<engine::TouchCamera> camera = touchCam;
    engine::Ref<MainViewNavigator> navigator = nav;
    engine::Ref<UIOverlayDisplayer> labels = uiOverlayDisplayer;
    engine::Ref<PreyMonitor> prey = preyMonitor;
    // Has to stay first in the queue, since the steps behind it rely on it for their half-second
    // delay.
    frameProcesses.push_back(Wait(LOCK_DELAY, this));
    frameProcesses.push_back(Action([camera] {
        if (auto* c = camera.Get()) c->SetEnabled(false);
    }));
    frameProcesses.push_back(Action([navigator] {
        if (auto* n = navigator.Get()) n->SetEnabled(false);
    }));
    frameProcesses.push_back(Action([labels] {
        if (auto* l = labels.Get()) l->HideUIOverlays();
    }));
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->TogglePreyFearBehaviour(false);
    }));
    // Not a step, so it takes effect before the queued actions above it, without the delay.
    TutorialHub().ToggleChestSlots(false, false);
    TutorialEventFrame::StartFrame();
}

}  // namespace Kestrune
