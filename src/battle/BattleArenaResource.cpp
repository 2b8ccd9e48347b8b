/*
 * Keeps the two teams of a battle and moves combatants in and out of them. Entity data goes
 * through the spawner to a free body on a spawn point, then into the team and on to the overlays;
 * removal gives up the point and then the team place. Team events are passed on as the arena's
 * own, with news of a full team coming from team 0 alone. Once the turn controller names a winner,
 * team 0 may celebrate, and the combatants gathered by AddTeamToEntityList are destroyed together.
 */
#include "battle/BattleArenaResource.h"

#include <string>

#include "battle/BattleEntityController.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/EntitySpawnPoint.h"
#include "battle/IBattleEntityData.h"
#include "battle/IBattleOverlayManager.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

// A team is made on first use, even through this const method, so callers need not wait for
// OnCreate. An index other than 1 means team 0 here, whereas GetTeamSpawnpoints rejects it.
BattleEntityTeam& BattleArenaResource::Team(int teamIndex) const {
    const int index = teamIndex == 1 ? 1 : 0;
    auto& team = teams_[static_cast<std::size_t>(index)];
    if (!team) team = std::make_unique<BattleEntityTeam>(index, maxEntitiesPerTeam);
    return *team;
}

void BattleArenaResource::OnCreate() {
    entitySpawner_ = Owner().GetComponent<BattleEntitySpawner>();
    // SpawnEntity gives null without a spawner, so one is added when the owner does not bring its
    // own.
    if (!entitySpawner_.Get()) entitySpawner_ = Owner().AddComponent<BattleEntitySpawner>();
    for (int index = 0; index < cTeams; ++index) {
        BattleEntityTeam& team = Team(index);
        teamConnections_.push_back(team.EntityRemoved.Subscribe([this](IBattleCombatant& removed) {
            if (auto* controller = dynamic_cast<BattleEntityController*>(&removed))
                EntityRemoved.Raise(*controller);
        }));
        if (index != 0) continue;
        teamConnections_.push_back(
            team.TeamFull.Subscribe([this](BattleEntityTeam&) { LeftTeamFull.Raise(); }));
        teamConnections_.push_back(
            team.TeamNoLongerFull.Subscribe([this](BattleEntityTeam&) { LeftTeamNoLongerFull.Raise(); }));
    }
}

void BattleArenaResource::OnDestroy() {
    // The handlers capture this arena, so their connections are given up before it goes.
    teamConnections_.clear();
}

void BattleArenaResource::SpawnBattleEntitiesToTeams(const BattleTeamEntityData& teamData, int teamIndex) {
    if (Team(teamIndex).cEntities() >= maxEntitiesPerTeam) return;
    for (const auto& data : teamData.BattleEntityDatas()) SpawnEntity(data, teamIndex);
}

BattleEntityController* BattleArenaResource::SpawnBattleEntityToTeam(
    const std::shared_ptr<IBattleEntityData>& wolf, int teamIndex) {
    if (Team(teamIndex).cEntities() >= maxEntitiesPerTeam) {
        engine::Log::Error("You can not add any more entities to the left team");
        return nullptr;
    }
    return SpawnEntity(wolf, teamIndex);
}

// Returns null, with the team unchanged, for an index without spawn points, a missing spawner,
// null data or a spawn that yields no body. Capacity is not looked at here; the callers check it.
BattleEntityController* BattleArenaResource::SpawnEntity(const std::shared_ptr<IBattleEntityData>& data,
                                                         int teamIndex) {
    const BattleEntitySpawner::SpawnPoints* points = GetTeamSpawnpoints(teamIndex);
    BattleEntitySpawner* spawner = entitySpawner_.Get();
    if (!points || !spawner || !data) return nullptr;
    BattleEntityController* combatant = spawner->SpawnBattleEntity(data, *points);
    if (!combatant) return nullptr;
    // Only data backed by a wolf sets the name and the cub flag: level 5 is still a cub, level 6
    // is not. Other animals reach the overlays with a null wolf.
    std::shared_ptr<CharacterEntity> wolf = data->Wolf();
    if (wolf) {
        combatant->displayName = wolf->name();
        combatant->isCub = wolf->Level() <= 5;
    }
    // The name and cub flag are set before this step, so the team and the overlays meet a
    // combatant that already carries them.
    Team(teamIndex).AddEntity(*combatant);
    if (IBattleOverlayManager* overlays = battleOverlayManager.Get())
        overlays->CreateOverlays(*combatant, wolf.get());
    return combatant;
}

const BattleEntitySpawner::SpawnPoints* BattleArenaResource::GetTeamSpawnpoints(int teamIndex) const {
    if (teamIndex == 0) return &leftSpawnPoints;
    if (teamIndex == 1) return &rightSpawnPoints;
    engine::Log::Error("There are no spawnpoints for team index:" + std::to_string(teamIndex));
    return nullptr;
}

void BattleArenaResource::RemoveEntityFromTeam(BattleEntityController& combatant, int teamNumber) {
    const BattleEntitySpawner::SpawnPoints* points = GetTeamSpawnpoints(teamNumber);
    if (!points) return;
    // The point is freed before membership is checked, so a combatant the team does not hold still
    // gives up its place, and the mismatch is then logged.
    BattleEntitySpawner::RemoveBattleEntityFromSpawnPoints(combatant, *points);
    BattleEntityTeam& team = Team(teamNumber);
    if (team.Holds(combatant)) {
        team.RemoveEntityFromTeam(combatant);
    } else {
        engine::Log::Error("There is no " + combatant.Owner().Name() + " on team " +
                           std::to_string(teamNumber));
    }
}

bool BattleArenaResource::IsATeamDead() const {
    return BattleEntityTeam::IsATeamDead(Team(0), Team(1));
}

bool BattleArenaResource::PlayersTeamLosing() const {
    return BattleEntityTeam::PlayersTeamLosing(Team(0), Team(1));
}

// Takes the members living at the moment of the call and adds them to those already gathered. They
// are held as Refs because a body may be gone before the final clearing.
void BattleArenaResource::AddTeamToEntityList(const BattleEntityTeam& team) {
    for (IBattleCombatant* member : team.LivingMembers())
        if (auto* controller = dynamic_cast<BattleEntityController*>(member)) all_.emplace_back(controller);
}

void BattleArenaResource::DestroyRemainingBattleEntities() {
    for (const auto& ref : all_)
        if (BattleEntityController* combatant = ref.Get()) combatant->ForceEntityDestruction();
    all_.clear();
}

bool BattleArenaResource::PlayersWon() const {
    // Without a turn controller the battle counts as not won, so no celebration starts.
    const TurnBasedBattleController* turns = turnBasedController.Get();
    return turns && turns->winningTeamIndex == 0;
}

// The effect appears at once at the first left spawn point, while the animations wait for the
// delay. An empty effect name or a missing spawn point leaves out only the effect.
void BattleArenaResource::MakeTeamCelebrateAfterTime(float delay) {
    if (!PlayersWon()) return;
    if (!celebrationEffect.empty() && !leftSpawnPoints.empty() && leftSpawnPoints.front().Get()) {
        if (engine::GameObject* effect = engine::Prefabs::Instantiate(celebrationEffect)) {
            effect->transform.SetPosition(leftSpawnPoints.front().Get()->OwnerTransform().Position());
        }
    }
    // A second call replaces the pending celebration, so the team is triggered once, after the
    // newer delay.
    StopRoutine(celebration_);
    celebration_ = StartRoutine(CelebrateAfter(delay));
}

engine::Routine BattleArenaResource::CelebrateAfter(float delay) {
    co_await engine::WaitSeconds(delay);
    MakeTeamCelebrate();
}

void BattleArenaResource::MakeTeamCelebrate() {
    // The outcome is read again because this runs some time after the check that started the
    // delay.
    if (!PlayersWon()) return;
    for (IBattleCombatant* member : Team(0).LivingMembers()) {
        auto* controller = dynamic_cast<BattleEntityController*>(member);
        if (!controller) continue;
        if (auto* anim = controller->Owner().GetComponent<engine::Animator>()) {
            // The index, 0 to 3, is set before the trigger so that the animation started by it
            // finds the new value. An animator without this parameter still gets the trigger.
            if (anim->HasParameter("celebrationIndex"))
                anim->SetFloat("celebrationIndex", static_cast<float>(engine::Random::Shared().Range(0, 4)));
        }
        controller->SetAnimTrigger("celebrate");
    }
}

// Frees the spawn points of both sides and nothing else; the bodies are cleared by
// DestroyRemainingBattleEntities.
void BattleArenaResource::Cleanup() {
    BattleEntitySpawner::FreeSpawnPoints(leftSpawnPoints);
    BattleEntitySpawner::FreeSpawnPoints(rightSpawnPoints);
}

}  // namespace Kestrune
