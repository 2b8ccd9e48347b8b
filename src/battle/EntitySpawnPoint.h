#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class BattleEntityController;

// One place of a side in the arena and the combatant standing there, if any.
class EntitySpawnPoint : public engine::Component {
public:
    engine::Ref<BattleEntityController> occupyingBattleEntity;

    BattleEntityController* OccupyingBattleEntity() const { return occupyingBattleEntity.Get(); }
};

}  // namespace Kestrune
