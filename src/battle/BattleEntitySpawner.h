#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class BattleEntityController;
class EntitySpawnPoint;
class IBattleEntityData;

// Puts combatants on a side's spawn points.
class BattleEntitySpawner : public engine::Component {
public:
    static constexpr int BATTLE_ENTITY_LAYER = 17;

    using SpawnPoints = std::vector<engine::Ref<EntitySpawnPoint>>;

    // At the first point without a live occupant: the data makes its body there and it is set up.
    // Null when every point is taken or no body could be made.
    BattleEntityController* SpawnBattleEntity(const std::shared_ptr<IBattleEntityData>& data,
                                              const SpawnPoints& spawnPoints);
    // Layer 17 for the body and its children, in battle, standing on the point with the data and
    // full health, parented to the point.
    static void SetUpEntity(int index, EntitySpawnPoint& point, BattleEntityController& combatant,
                            const std::shared_ptr<IBattleEntityData>& data);
    static void RemoveBattleEntityFromSpawnPoints(const BattleEntityController& combatant,
                                                  const SpawnPoints& spawnPoints);
    static void FreeSpawnPoints(const SpawnPoints& spawnPoints);
};

}  // namespace Kestrune
