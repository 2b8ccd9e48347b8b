/*
 * Fills a side's spawn points: the search takes the first free one in list order, the data makes a
 * body at its position and rotation, and `SetUpEntity` ties body, point and data together. The
 * link runs both ways, as the combatant stores its point's index and the point refers to its
 * occupant. The removal methods clear only the point's side of that link and leave the body alone.
 */
#include "battle/BattleEntitySpawner.h"

#include "battle/BattleEntityController.h"
#include "battle/EntitySpawnPoint.h"
#include "battle/IBattleEntityData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Kestrune {

namespace {

void SetLayerRecursively(engine::Transform& node, int layer) {
    node.Owner().SetLayer(layer);
    for (engine::Transform* child : node.Children()) SetLayerRecursively(*child, layer);
}

// A dead occupant doesn't block its point, so a newcomer can take the place before the old
// reference is cleared. With point 0 held by a living combatant and point 1 by a dead one, the
// next spawn gets index 1.
bool Free(const EntitySpawnPoint& point) {
    const BattleEntityController* occupant = point.OccupyingBattleEntity();
    return !occupant || occupant->Dead();
}

}  // namespace

BattleEntityController* BattleEntitySpawner::SpawnBattleEntity(const std::shared_ptr<IBattleEntityData>& data,
                                                               const SpawnPoints& spawnPoints) {
    if (!data) return nullptr;
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        EntitySpawnPoint* point = spawnPoints[i].Get();
        if (!point || !Free(*point)) continue;
        engine::Transform& place = point->OwnerTransform();
        BattleEntityController* combatant = data->SpawnBattleEntity(place.Position(), place.Rotation());
        // A failed spawn ends the search instead of trying the next point; nothing has been
        // written to this one yet, so it stays free.
        if (!combatant) return nullptr;
        SetUpEntity(static_cast<int>(i), *point, *combatant, data);
        return combatant;
    }
    return nullptr;
}

void BattleEntitySpawner::SetUpEntity(int index, EntitySpawnPoint& point, BattleEntityController& combatant,
                                      const std::shared_ptr<IBattleEntityData>& data) {
    SetLayerRecursively(combatant.OwnerTransform(), BATTLE_ENTITY_LAYER);
    combatant.battleStarted = true;
    combatant.spawnPointIndex = index;
    point.occupyingBattleEntity = &combatant;
    combatant.SetBattleEntityData(data);
    combatant.OwnerTransform().SetParent(&point.OwnerTransform(), true);
}

void BattleEntitySpawner::RemoveBattleEntityFromSpawnPoints(const BattleEntityController& combatant,
                                                            const SpawnPoints& spawnPoints) {
    // Clears each point that names this combatant. A point already taken over by a newcomer no
    // longer matches and keeps its new occupant.
    for (const auto& ref : spawnPoints)
        if (EntitySpawnPoint* point = ref.Get(); point && point->OccupyingBattleEntity() == &combatant)
            point->occupyingBattleEntity = nullptr;
}

void BattleEntitySpawner::FreeSpawnPoints(const SpawnPoints& spawnPoints) {
    for (const auto& ref : spawnPoints)
        if (EntitySpawnPoint* point = ref.Get()) point->occupyingBattleEntity = nullptr;
}

}  // namespace Kestrune
