#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "wolves/roster/CharEntityID.h"

namespace Kestrune {

class BattleArenaResource;
class BattleEntityController;
class CharacterSelectUI;
struct PanelSelectedEventArgs;

// Puts the wolves picked before a battle into the player's side and takes them out again when they
// are unpicked; says how many wolves the side then has (the picked ones and the player's own).
class BattleSelectionHandler : public engine::Component {
public:
    // Editor data.
    engine::Ref<BattleArenaResource> battleArenaResourse;

    // By the wolf's id (compared by value), in the order picked.
    std::vector<std::pair<CharEntityID, engine::Ref<BattleEntityController>>> selectedBattleEntities;

    engine::Event<BattleSelectionHandler, int> NumberSelectedChanged;
    // Tells how many take part now: the picked wolves and the player's own.
    void AnnounceNumberSelected(int number) { NumberSelectedChanged.Raise(number); }

    void ToggleSelectedEntity(CharacterSelectUI& sender, const PanelSelectedEventArgs& args);
    // Forgets the picks; their bodies stay in the battle.
    void ClearSelectedEntities() { selectedBattleEntities.clear(); }
};

}  // namespace Kestrune
