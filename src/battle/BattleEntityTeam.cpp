/*
 * Keeps one side's members in turn order and lets one attack countdown at a time lead to a turn.
 * `StartEntityTiming` begins with the first member; when its timer finishes, `EntityTurnReady` is
 * raised and the rotation waits for a call to `StartNextEntityTimer`. Members report their own
 * deaths through `Killed`, which removes them and repairs the rotation. The team holds plain
 * pointers, so a member must stay alive while it is listed.
 */
#include "battle/BattleEntityTeam.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "battle/BattleTimer.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"

namespace Kestrune {

bool BattleEntityTeam::Holds(const IBattleCombatant& combatant) const {
    return std::find(battleEntities_.begin(), battleEntities_.end(), &combatant) != battleEntities_.end();
}

void BattleEntityTeam::AddEntity(IBattleCombatant& combatant) {
    battleEntities_.push_back(&combatant);
    // Pushed together with the member so both lists share an index; `RemoveEntityFromTeam` relies
    // on that to drop the right connection.
    killed_.push_back(combatant.Killed().Subscribe([this](IBattleCombatant& dead) { OnEntityKilled(dead); }));
    combatant.SetTeamIndex(TeamIndex);
    if (cEntities() == maxEntities) TeamFull.Raise(*this);
}

void BattleEntityTeam::RemoveEntityFromTeam(IBattleCombatant& combatant) {
    auto found = std::find(battleEntities_.begin(), battleEntities_.end(), &combatant);
    if (found == battleEntities_.end()) return;
    const bool wasFull = cEntities() >= maxEntities;
    const auto index = std::distance(battleEntities_.begin(), found);
    // The handler holds a reference to this member, so it is cut before the member leaves the
    // list.
    if (index == currentlyTimedEntity_) timerFinished_.Disconnect();
    battleEntities_.erase(found);
    killed_.erase(killed_.begin() + index);
    if (wasFull) TeamNoLongerFull.Raise(*this);
    EntityRemoved.Raise(combatant);
}

void BattleEntityTeam::StartEntityTiming() {
    currentlyTimedEntity_ = -1;
    StartNextEntityTimer();
}

void BattleEntityTeam::StartNextEntityTimer() {
    timerFinished_.Disconnect();
    ++currentlyTimedEntity_;
    // Wraps past the end: with three members, index 2 becomes 3 and then 0. A lone member follows
    // itself.
    if (currentlyTimedEntity_ >= cEntities()) currentlyTimedEntity_ = 0;
    if (battleEntities_.empty()) return;
    IBattleCombatant& member = *battleEntities_[static_cast<std::size_t>(currentlyTimedEntity_)];
    member.AttackTimer().StartCountdown(
        BattleTimer::RecoveryTime(member.BattleEntityData().Attributes().Speed));
    timerFinished_ = member.AttackTimer().TimerFinished.Subscribe(
        [this, &member](BattleTimer&) { RaiseEntityTurnReady(member); });
}

void BattleEntityTeam::RaiseEntityTurnReady(IBattleCombatant& combatant) {
    // Cut before raising, so a listener may start the next timer at once without its new
    // connection being dropped here.
    timerFinished_.Disconnect();
    EntityTurnReady.Raise(combatant);
}

void BattleEntityTeam::OnEntityKilled(IBattleCombatant& combatant) {
    auto found = std::find(battleEntities_.begin(), battleEntities_.end(), &combatant);
    if (found == battleEntities_.end()) return;
    // Position and timed state are taken before the removal, which shifts later members down and
    // makes the dead one unfindable.
    const int index = static_cast<int>(std::distance(battleEntities_.begin(), found));
    const bool wasTimed = index == currentlyTimedEntity_;
    if (wasTimed) timerFinished_.Disconnect();
    RemoveEntityFromTeam(combatant);
    teamHasLostMember = true;
    // If member 0 dies while 2 is timed, the timed member slides to index 1 and the index follows
    // it.
    if (index < currentlyTimedEntity_) {
        // The same member stays timed, its countdown running on.
        --currentlyTimedEntity_;
    } else if (wasTimed && !battleEntities_.empty()) {
        // The member that followed the dead one starts a fresh countdown.
        currentlyTimedEntity_ = index - 1;
        // Stepping back first cancels the increment inside the call. When timed member 1 of three
        // dies, the index goes to 0 and back to 1, now the former third member; if the last one
        // dies, it wraps to 0.
        StartNextEntityTimer();
    }
}

void BattleEntityTeam::PauseAllEntityTiming(bool pause) {
    currentlyPaused = pause;
    for (IBattleCombatant* member : battleEntities_) member->AttackTimer().TogglePause(pause);
}

void BattleEntityTeam::ClearTeam() {
    timerFinished_.Disconnect();
    // Dropped before the bodies go, so a death raised during removal doesn't reach
    // `OnEntityKilled`. The list is emptied first too, and neither `EntityRemoved` nor
    // `TeamNoLongerFull` is raised.
    killed_.clear();
    const auto members = std::exchange(battleEntities_, {});
    for (IBattleCombatant* member : members) member->RemoveFromArena();
    teamHasLostMember = false;
    currentlyTimedEntity_ = -1;
}

bool BattleEntityTeam::PlayersTeamLosing(const BattleEntityTeam& players, const BattleEntityTeam& opponents) {
    auto health = [](const BattleEntityTeam& team) {
        int sum = 0;
        for (const IBattleCombatant* member : team.battleEntities_) sum += member->CurrentHealth();
        return sum;
    };
    // Health 30 against 50 isn't losing while two players stand and none has died; after one death
    // it is. Equal sums don't count.
    return health(players) < health(opponents) && (players.teamHasLostMember || players.cEntities() == 1);
}

bool BattleEntityTeam::IsATeamDead(const BattleEntityTeam& left, const BattleEntityTeam& right) {
    return left.cEntities() == 0 || right.cEntities() == 0;
}

}  // namespace Kestrune
