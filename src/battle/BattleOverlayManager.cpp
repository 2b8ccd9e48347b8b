/*
 * Spawns two widgets per combatant through the overlay displayer, a status overlay and a floating
 * text one, and files the status overlay in the list of its side. The show, hide and button calls
 * walk those two lists, and an entry leaves its list when the overlay reports its own destruction.
 * A chosen action that brings a quick-time event fades both sides out, and the execution queue's
 * finished event fades them back in.
 */
#include "battle/BattleOverlayManager.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityOverlay.h"
#include "battle/IBattleEntityData.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

namespace {

// A battle overlay hangs over its combatant whatever the distance to the player's wolf; the world
// overlays' range limit would remove it.
void KeepInRange(UIFollowTarget* widget) {
    // SpawnOverlays passes the floating text's widget in before checking it, so null has to be
    // accepted here.
    if (!widget) return;
    if (auto* limiter = widget->Owner().GetComponent<DisableOutsideRange>())
        widget->Owner().OwnerEngine().Destroy(limiter);
}

}  // namespace

void BattleOverlayManager::OnBegin() {
    // A displayer set in the editor wins; the scene is searched only when the reference is empty.
    if (!overlayDisplayer) overlayDisplayer = Owner().OwnerEngine().FindObjectOfType<UIOverlayDisplayer>();
    if (playerActionSelectionHandler)
        connections_.push_back(playerActionSelectionHandler->SelectionFinished().Subscribe(
            [this](const std::shared_ptr<ActionParams>& action) {
                // A selection can finish with a null action, which leaves the overlays as they
                // are.
                if (action) TryHideOverlays(*action);
            }));
    // The quick-time event is over: both sides come back.
    if (ActionExecutionHandler* queue = actionHandler.Get())
        connections_.push_back(queue->OnQuickTimeFinished.Subscribe([this] { ShowAllOverlays(true); }));
}

void BattleOverlayManager::CreateOverlays(BattleEntityController& combatant, const CharacterEntity* wolf) {
    // The wolf argument only answers yes or no. The overlay keeps a shared pointer, so the one it
    // gets comes from the combatant's own data.
    SpawnOverlays(combatant, combatant.teamIndex, wolf ? combatant.Data().Wolf() : nullptr);
}

void BattleOverlayManager::SpawnOverlays(BattleEntityController& combatant, int teamIndex,
                                         std::shared_ptr<CharacterEntity> wolf) {
    // Both early returns leave before InitializeOverlays, so the combatant goes without overlays,
    // and nothing is added to the lists.
    if (!overlayDisplayer) {
        engine::Log::Error("BattleOverlayManager: no overlay displayer for " + combatant.Owner().Name());
        return;
    }
    UIFollowTarget* follow =
        overlayDisplayer->SpawnUIOverlayForTransform(&combatant.Owner(), battleEntityOverlayTemplate, 0);
    BattleEntityOverlay* overlay = follow ? follow->Owner().GetComponent<BattleEntityOverlay>() : nullptr;
    if (!overlay) {
        engine::Log::Error("BattleOverlayManager: the template " + battleEntityOverlayTemplate +
                           " has no BattleEntityOverlay");
        return;
    }
    KeepInRange(follow);
    float height = 0;
    // Index 0 is the player's side and every other index counts as the enemy's. With the default
    // offsets a player's overlay sits at -1.9 and its floating text at -1.9 + 1.2 = -0.7; an
    // enemy's sit at 4.5 and 5.7.
    if (teamIndex != 0) {
        height = overlayOffsetYEnemy;
        enemyOverlayList.emplace_back(overlay);
    } else {
        height = overlayOffsetYPlayer;
        playerOverlayList.emplace_back(overlay);
        if (canShowUpgradeButton) {
            if (overlay->upgradeOverlayObject) overlay->upgradeOverlayObject->SetActive(true);
            overlay->characterEntity = std::move(wolf);
            // The button's event is passed on through the manager's own, so a listener subscribes
            // once here instead of to each overlay.
            connections_.push_back(overlay->FeedRequested.Subscribe(
                [this](const std::shared_ptr<CharacterEntity>& fed) { FeedRequested.Raise(fed); }));
        } else if (overlay->upgradeOverlayObject) {
            overlay->upgradeOverlayObject->SetActive(false);
        }
    }
    // The widget was spawned with an offset of 0; the height of its side is applied here.
    follow->ChangeYOffset(height);
    overlay->Initialize(follow, teamIndex, combatant);
    connections_.push_back(overlay->OnOverlayDestroyed.Subscribe(
        [this](BattleEntityOverlay& gone) { RemoveOverlayFromTeamList(gone); }));

    UIFollowTarget* floatingFollow = overlayDisplayer->SpawnUIOverlayForTransform(
        &combatant.Owner(), floatingDamageOverlayTemplate, height + overlayDamageDelta);
    KeepInRange(floatingFollow);
    FloatingDamageOverlay* floating =
        floatingFollow ? floatingFollow->Owner().GetComponent<FloatingDamageOverlay>() : nullptr;
    // The overlay is known to exist by now, but the floating text may still be null if its
    // template failed to spawn or lacks the component.
    combatant.InitializeOverlays(overlay, floating);
    overlay->SetHealthBar(static_cast<float>(combatant.CurrentHealth()),
                          static_cast<float>(combatant.TotalHealth()), true);
}

void BattleOverlayManager::ShowTeamOverlay(int side, bool show) {
    // Any side other than 0 means the enemy list. Emptied references and overlays without a tween
    // are passed over.
    for (const auto& overlay : side == 0 ? playerOverlayList : enemyOverlayList)
        if (overlay && overlay->tweenAlpha) overlay->tweenAlpha->Play(show);
}

void BattleOverlayManager::ShowAllOverlays(bool show) {
    ShowTeamOverlay(0, show);
    ShowTeamOverlay(1, show);
}

// The winning side is ignored: both sides fade whoever won.
void BattleOverlayManager::HideOverlays(int) {
    ShowAllOverlays(false);
}

void BattleOverlayManager::TryHideOverlays(const ActionParams& action) {
    // All three conditions must hold. An action without an ability, or one whose quick-time events
    // may not be played, keeps the overlays on screen.
    if (action.ability && action.ability->Data().HasQTE() && action.canPlayQTEs) ShowAllOverlays(false);
}

void BattleOverlayManager::DeactivateUpgradeButtons() {
    // Walking the player's list is enough, as SpawnOverlays switches the button on for that side
    // alone.
    for (const auto& overlay : playerOverlayList)
        if (overlay && overlay->upgradeOverlayObject) overlay->upgradeOverlayObject->SetActive(false);
}

void BattleOverlayManager::RemoveOverlayFromTeamList(BattleEntityOverlay& overlay) {
    auto& list = overlay.battleTeam == BattleTeam::PLAYER ? playerOverlayList : enemyOverlayList;
    // Emptied references in the same list are swept out along with the overlay that is going.
    std::erase_if(list, [&](const engine::Ref<BattleEntityOverlay>& entry) {
        return !entry || entry.Get() == &overlay;
    });
}

}  // namespace Kestrune
