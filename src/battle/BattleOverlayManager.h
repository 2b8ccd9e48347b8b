#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleOverlayManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class ActionExecutionHandler;
class ActionParams;
class BattleEntityController;
class BattleEntityOverlay;
class CharacterEntity;
class PlayerActionSelectionHandler;
class UIOverlayDisplayer;

// Gives every combatant of a battle its overlay (name, health and time bars, the feed button on the
// player's wolves) and its floating text, keeps the overlays per side and fades them out of the way
// of quick-time events, pauses and the end of the battle.
class BattleOverlayManager : public engine::Component, public IBattleOverlayManager {
public:
    // Editor data.
    bool canShowUpgradeButton = true;
    engine::Ref<PlayerActionSelectionHandler> playerActionSelectionHandler;
    engine::Ref<ActionExecutionHandler> actionHandler;
    float overlayOffsetYPlayer = -1.9f;
    float overlayOffsetYEnemy = 4.5f;
    float overlayDamageDelta = 1.2f;
    engine::Ref<UIOverlayDisplayer> overlayDisplayer;
    std::string battleEntityOverlayTemplate = "BattleEntityOverlay";
    std::string floatingDamageOverlayTemplate = "FloatingDamageOverlay";

    std::vector<engine::Ref<BattleEntityOverlay>> enemyOverlayList;
    std::vector<engine::Ref<BattleEntityOverlay>> playerOverlayList;

    // Raised by a player's feed button with its wolf.
    engine::Event<BattleOverlayManager, const std::shared_ptr<CharacterEntity>&> FeedRequested;

    void OnBegin() override;

    // IBattleOverlayManager: the combatant has just joined its side.
    void CreateOverlays(BattleEntityController& combatant, const CharacterEntity* wolf) override;
    void SpawnOverlays(BattleEntityController& combatant, int teamIndex,
                       std::shared_ptr<CharacterEntity> wolf);
    void ShowTeamOverlay(int side, bool show);
    void ShowAllOverlays(bool show = true);
    void HideOverlays(int winningSide);
    void TryHideOverlays(const ActionParams& action);
    void DeactivateUpgradeButtons();
    void RemoveOverlayFromTeamList(BattleEntityOverlay& overlay);

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
