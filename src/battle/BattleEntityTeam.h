#pragma once

#include <vector>

#include "battle/IBattleTeam.h"
#include "engine/Event.h"

namespace Kestrune {

class IBattleCombatant;

// One side of the arena: its members in turn order and the one attack countdown that passes from
// member to member. Made once with the arena and reused for every battle.
class BattleEntityTeam : public IBattleTeam {
public:
    BattleEntityTeam(int teamIndex, int maxEntities) : TeamIndex(teamIndex), maxEntities(maxEntities) {}
    BattleEntityTeam(const BattleEntityTeam&) = delete;
    BattleEntityTeam& operator=(const BattleEntityTeam&) = delete;

    engine::Event<BattleEntityTeam, IBattleCombatant&> EntityRemoved;
    engine::Event<BattleEntityTeam, IBattleCombatant&> EntityTurnReady;
    engine::Event<BattleEntityTeam, BattleEntityTeam&> TeamFull;
    engine::Event<BattleEntityTeam, BattleEntityTeam&> TeamNoLongerFull;

    const int TeamIndex;  // 0 the player's side, 1 the opponents
    const int maxEntities;
    bool teamHasLostMember = false;
    bool currentlyPaused = false;

    std::vector<IBattleCombatant*> LivingMembers() const override { return battleEntities_; }
    int cEntities() const { return static_cast<int>(battleEntities_.size()); }
    bool Holds(const IBattleCombatant& combatant) const;
    // List index of the member whose countdown runs; -1 before the first.
    int currentlyTimedEntity() const { return currentlyTimedEntity_; }

    void AddEntity(IBattleCombatant& combatant);
    void RemoveEntityFromTeam(IBattleCombatant& combatant);

    void StartEntityTiming();
    // The next member in list order (wrapping) starts counting down its recovery time.
    void StartNextEntityTimer();
    void PauseAllEntityTiming(bool pause);
    void ClearTeam();

    // The player's side is behind on health and has lost a member or stands alone.
    static bool PlayersTeamLosing(const BattleEntityTeam& players, const BattleEntityTeam& opponents);
    static bool IsATeamDead(const BattleEntityTeam& left, const BattleEntityTeam& right);

private:
    void OnEntityKilled(IBattleCombatant& combatant);
    void RaiseEntityTurnReady(IBattleCombatant& combatant);

    std::vector<IBattleCombatant*> battleEntities_;
    std::vector<engine::Connection> killed_;  // parallel to battleEntities_
    engine::Connection timerFinished_;
    int currentlyTimedEntity_ = -1;
};

}  // namespace Kestrune
