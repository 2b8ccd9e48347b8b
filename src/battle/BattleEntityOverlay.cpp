/*
 * Drives the widget over a combatant by passing health and timer values to its two bars and
 * passing the health bar's depleted signal on to the overlay's own listeners. `Initialize` binds
 * the follow target, side and name; until then the overlay counts as off screen. Showing and
 * hiding go through the `UIFramework` service and do nothing when it isn't found.
 */
#include "battle/BattleEntityOverlay.h"

#include <algorithm>

#include "battle/BattleEntityController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

void BattleEntityOverlay::OnCreate() {
    // Without a health bar nothing here raises `depleted_`, so a listener waiting on
    // `HealthBarDepleted` gets no call.
    if (HealthBar) barDepleted_ = HealthBar->BarDepleted.Subscribe([this] { depleted_.Raise(); });
}

void BattleEntityOverlay::OnDestroy() {
    barDepleted_.Disconnect();
    OnOverlayDestroyed.Raise(*this);
}

void BattleEntityOverlay::Initialize(UIFollowTarget* followTarget, int side,
                                     const BattleEntityController& combatant) {
    uiFollowTarget_ = followTarget;
    battleTeam = side == 0 ? BattleTeam::PLAYER : BattleTeam::ENEMY;
    if (characterNameLabel) characterNameLabel->SetText(combatant.displayName);
}

void BattleEntityOverlay::SetHealthBar(float current, float total, bool instantly) {
    if (!HealthBar) {
        engine::Log::Error("HEALTH BAR MISSING!");
        return;
    }
    // A bar that isn't active is set at once even when a gradual change was asked for. Only this
    // direct path clamps: health -5 of 40 is shown as 0. `total` must not be negative, since
    // `std::clamp` needs ordered bounds.
    if (!instantly && HealthBar->IsActiveAndEnabled())
        HealthBar->UpdateDisplay(current, total);
    else
        HealthBar->UpdateDisplayQuick(std::clamp(current, 0.0f, total), total);
}

void BattleEntityOverlay::SetTimerBar(float current, float total, bool instantly) {
    if (!TimeBar) return;
    if (instantly)
        TimeBar->UpdateDisplayQuick(current, total);
    else
        TimeBar->UpdateDisplay(current, total);
}

bool BattleEntityOverlay::TimerBarUpdating() const {
    return TimeBar && TimeBar->Updating;
}

void BattleEntityOverlay::Show() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
}

void BattleEntityOverlay::Hide() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
}

void BattleEntityOverlay::ToggleVisibility(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

bool BattleEntityOverlay::OnScreen() const {
    return uiFollowTarget_ && uiFollowTarget_->IsVisible();
}

void BattleEntityOverlay::DestroyOverlay() {
    engine::Destroy(&Owner());
}

void BattleEntityOverlay::DisplayFeedWarningMessage() {
    // With no wolf assigned the button press is dropped, so listeners can rely on a non-null one.
    if (characterEntity) FeedRequested.Raise(characterEntity);
}

}  // namespace Kestrune
