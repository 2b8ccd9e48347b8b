/*
 * Links one creature to its on-screen button and shows, hides or moves that button. Showing and
 * hiding set canMoveInOverlay as the wanted state, and OnFrame brings isMovedIn in line with it
 * through the UI framework. The widgets are looked up in OnBegin, so each use checks for them
 * first.
 */
#include "world/PreyOverlay.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/UIFollowTarget.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/AnimalPrey.h"

namespace Kestrune {

void PreyOverlay::OnCreate() {
    preyButton = Owner().GetComponentInChildren<engine::ui::Button>(true);
}

void PreyOverlay::OnBegin() {
    if (engine::ui::Button* button = preyButton.Get()) button->onClick.Add([this] { PressPreyButton(); });
    followTarget = Owner().GetComponent<UIFollowTarget>();
    disableOutsideRange = Owner().GetComponent<DisableOutsideRange>();
    // Copies the current wish, so a hide made before this lookup still reaches the range widget.
    if (DisableOutsideRange* range = disableOutsideRange.Get()) range->currentlyEnabled = canMoveInOverlay;
}

bool PreyOverlay::FollowTargetVisible() const {
    const UIFollowTarget* follow = followTarget.Get();
    return follow && follow->Enabled() && follow->IsVisible();
}

void PreyOverlay::OnFrame() {
    // Nothing moves while the follow target is missing, disabled or not visible; a difference
    // between the two flags simply waits.
    if (!FollowTargetVisible()) return;
    UIFramework* framework = engine::Service<UIFramework>::Find();
    // Each change starts one move, as isMovedIn is updated right away. A hide followed by a show
    // before any move leaves both flags true, and nothing is animated.
    if (canMoveInOverlay && !isMovedIn) {
        if (framework) framework->MoveInChildren(&Owner(), 0.25f);
        isMovedIn = true;
    } else if (!canMoveInOverlay && isMovedIn) {
        if (framework) framework->MoveOutChildren(&Owner());
        isMovedIn = false;
    }
}

void PreyOverlay::SetPrey(AnimalPrey& prey) {
    animalPrey = &prey;
    // The link goes both ways, so the creature can reach its overlay too.
    prey.SetOverlay(this);
    if (!prey.isPrey) return;
    // The creature's preyType must be set by now. A kind without a known cost leaves the label's
    // text alone.
    if (const auto cost = DifficultyCurves::GetEnergyCostToHunt(prey.preyType))
        if (engine::ui::Label* label = energyCostLabel.Get()) label->SetText(std::to_string(*cost));
}

void PreyOverlay::HidePreyOverlay() {
    canMoveInOverlay = false;
    if (DisableOutsideRange* range = disableOutsideRange.Get()) {
        range->currentlyEnabled = false;
        range->FollowTargetEnabled(false);
    }
    if (UIFollowTarget* follow = followTarget.Get()) follow->SetEnabled(false);
}

void PreyOverlay::ShowPreyOverlay() {
    canMoveInOverlay = true;
    // Following is switched back on here because OnFrame skips an overlay whose follow target is
    // disabled.
    if (UIFollowTarget* follow = followTarget.Get()) follow->SetEnabled(true);
    if (DisableOutsideRange* range = disableOutsideRange.Get()) {
        range->currentlyEnabled = true;
        range->FollowTargetEnabled(true);
    }
}

void PreyOverlay::DestroyOverlay() {
    // Raised while the overlay still exists, since listeners receive a reference to it and
    // PreyMonitor finds its entry by address.
    OverlayDestroyed.Raise(*this);
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
