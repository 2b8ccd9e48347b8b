/*
 * Keeps the player's side of the arena in step with the selection panel: a pick spawns a body into
 * team 0 and stores it under the wolf's id, an unpick removes and destroys it, and each toggle
 * that passes the first checks ends by announcing the new head count.
 */
#include "app/BattleSelectionHandler.h"

#include <algorithm>

#include "battle/BattleArenaResource.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleWolfData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/PanelSelectedEventArgs.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

void BattleSelectionHandler::ToggleSelectedEntity(CharacterSelectUI&, const PanelSelectedEventArgs& args) {
    BattleArenaResource* arena = battleArenaResourse.Get();
    if (!args.character || !args.character->ID() || !arena) return;
    const CharEntityID id = *args.character->ID();
    if (args.selected) {
        // The store's current record, not the panel's copy of it.
        std::shared_ptr<CharacterEntity> wolf = CharacterManager::Instance().GetCharacter(id);
        if (!wolf) {
            engine::Log::Warning("BattleSelectionHandler: the picked wolf is no longer owned");
        } else if (BattleEntityController* combatant =
                       arena->SpawnBattleEntityToTeam(BattleWolfData::For(wolf), 0)) {
            // Any earlier entry for this id goes first, so a wolf is listed once and a repeated
            // pick moves to the end.
            std::erase_if(selectedBattleEntities, [&](const auto& entry) { return entry.first == id; });
            selectedBattleEntities.emplace_back(id, combatant);
        }
    } else if (auto found = std::find_if(selectedBattleEntities.begin(), selectedBattleEntities.end(),
                                         [&](const auto& entry) { return entry.first == id; });
               found != selectedBattleEntities.end()) {
        if (BattleEntityController* combatant = found->second.Get()) {
            arena->RemoveEntityFromTeam(*combatant, 0);
            engine::Destroy(&combatant->Owner());
        }
        selectedBattleEntities.erase(found);
    }
    // Entries whose body is gone would inflate the count, so they are dropped before it is
    // announced. Two picked wolves give 3, none gives 1.
    std::erase_if(selectedBattleEntities, [](const auto& entry) { return !entry.second; });
    AnnounceNumberSelected(static_cast<int>(selectedBattleEntities.size()) + 1);
}

}  // namespace Kestrune
