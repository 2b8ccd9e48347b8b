#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEntitySpawner.h"
#include "battle/BattleEntityTeam.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/ports/InterfaceRef.h"

namespace Kestrune {

class BattleCamera;
class BattleEntityController;
class BattleTeamEntityData;
class CharacterEntity;
class EntitySpawnPoint;
class IBattleEntityData;
class IBattleOverlayManager;
class TurnBasedBattleController;

// The arena the Battle state places in the world: its left (team 0, the player) and right (team 1)
// spawn points, the two sides in turn order, and the combatants of the running battle.
class BattleArenaResource : public engine::Component {
public:
    static constexpr int cTeams = 2;

    engine::Ref<BattleCamera> battleCamera;
    InterfaceRef<IBattleOverlayManager> battleOverlayManager;
    BattleEntitySpawner::SpawnPoints leftSpawnPoints;
    BattleEntitySpawner::SpawnPoints rightSpawnPoints;
    engine::Ref<TurnBasedBattleController> turnBasedController;
    // Prefab placed at the first left point when the player's side won; none: no effect.
    std::string celebrationEffect;
    int maxEntitiesPerTeam = 3;

    engine::Event<BattleArenaResource, BattleEntityController&> EntityRemoved;
    engine::Event<BattleArenaResource> LeftTeamFull;
    engine::Event<BattleArenaResource> LeftTeamNoLongerFull;

    // Index = team index (0 or 1); made once, with `maxEntitiesPerTeam` as it stands then.
    BattleEntityTeam& Team(int teamIndex) const;
    // Every combatant of the running battle, filled when it starts; gone bodies read null.
    const std::vector<engine::Ref<BattleEntityController>>& allBattleEntitiesList() const { return all_; }

    void OnCreate() override;
    void OnDestroy() override;

    // Every entry of the side's data, unless the side is already full (tested once, before the first).
    void SpawnBattleEntitiesToTeams(const BattleTeamEntityData& teamData, int teamIndex);
    // One more wolf: logs "You can not add any more entities to the left team" at the limit.
    BattleEntityController* SpawnBattleEntityToTeam(const std::shared_ptr<IBattleEntityData>& wolf,
                                                    int teamIndex);
    BattleEntityController* SpawnEntity(const std::shared_ptr<IBattleEntityData>& data, int teamIndex);
    // 0 the left points, 1 the right; any other index logs and gives none.
    const BattleEntitySpawner::SpawnPoints* GetTeamSpawnpoints(int teamIndex) const;
    void RemoveEntityFromTeam(BattleEntityController& combatant, int teamNumber);

    bool IsATeamDead() const;
    bool PlayersTeamLosing() const;
    void AddTeamToEntityList(const BattleEntityTeam& team);
    void DestroyRemainingBattleEntities();
    // The player's side celebrates after the delay, when it won.
    void MakeTeamCelebrateAfterTime(float delay);
    void MakeTeamCelebrate();
    // Frees every spawn point of both sides.
    void Cleanup();

private:
    engine::Routine CelebrateAfter(float delay);
    bool PlayersWon() const;

    mutable std::array<std::unique_ptr<BattleEntityTeam>, cTeams> teams_;
    std::vector<engine::Connection> teamConnections_;
    std::vector<engine::Ref<BattleEntityController>> all_;
    engine::Ref<BattleEntitySpawner> entitySpawner_;
    engine::RoutineHandle celebration_;
};

}  // namespace Kestrune
