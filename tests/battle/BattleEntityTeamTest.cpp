/*
 * Checks the countdown timer and the team that hands out turns with it. Time passes only through
 * direct calls to a timer's Update, so no engine is needed. The team times one living member at a
 * time and reports its turn when the countdown runs out; the next countdown waits for
 * StartNextEntityTimer, which stands for the end of the action. Deaths, pauses and clearing must
 * leave that rotation consistent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleTestDoubles.h"
#include "battle/BattleEntityTeam.h"
#include "battle/BattleTimer.h"

namespace Kestrune {
namespace {

using test::FakeCombatant;

// Running out means going below zero: 3 - 3 = 0 is not finished, and a further 0.01 is. Later
// updates do not report again. CountdownTime keeps the starting length after CurrentTime has run
// down.
TEST(BattleTimerTest, CountsDownWhileRunningAndReportsOnce) {
    BattleTimer timer;
    int finished = 0;
    timer.TimerFinished.Subscribe([&](BattleTimer&) { ++finished; }).Release();
    timer.Update(100);  // never started: idle
    EXPECT_EQ(finished, 0);

    timer.StartCountdown(3);
    timer.TogglePause(true);
    timer.Update(5);
    EXPECT_FLOAT_EQ(timer.CurrentTime, 3);
    timer.TogglePause(false);
    timer.Update(3);  // exactly 0 left: not yet run out
    EXPECT_EQ(finished, 0);
    timer.Update(0.01f);
    timer.Update(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(timer.Finished);
    EXPECT_FLOAT_EQ(timer.CountdownTime, 3);
}

// The expected values agree with 1 + 20 / speed, with speed held to at least 1: 1 + 20 / 10 = 3, 1
// + 20 / 4 = 6, and 21 for zero or negative speed.
TEST(BattleTimerTest, RecoveryTimeFallsWithSpeed) {
    EXPECT_FLOAT_EQ(BattleTimer::RecoveryTime(10), 3);
    EXPECT_FLOAT_EQ(BattleTimer::RecoveryTime(4), 6);
    EXPECT_FLOAT_EQ(BattleTimer::RecoveryTime(0), 21);  // no division by zero
    EXPECT_FLOAT_EQ(BattleTimer::RecoveryTime(-3), 21);
}

class BattleEntityTeamTest : public ::testing::Test {
protected:
    BattleEntityTeamTest() {
        // The speeds give countdowns of different lengths, and list order differs from speed
        // order: by speed C would come before B. A turn order of A, B, C therefore shows that the
        // list decides.
        for (int speed : {10, 4, 5}) {
            members.push_back(std::make_unique<FakeCombatant>(10, std::vector<Abilities>{},
                                                              std::vector{1, 0, 0, 0}, speed));
            // The team receives a reference. Each member has its own allocation, so the reference
            // stays valid while the vector grows.
            team.AddEntity(*members.back());
        }
        team.EntityTurnReady.Subscribe([this](IBattleCombatant& c) { turns.push_back(&c); }).Release();
    }

    FakeCombatant& A() { return *members[0]; }
    FakeCombatant& B() { return *members[1]; }
    FakeCombatant& C() { return *members[2]; }
    // Lets the timed member's countdown run out.
    void RunOut(FakeCombatant& member) { member.timer.Update(member.timer.CurrentTime + 0.01f); }
    // The team's index refers to its living members and is negative when nobody is timed, so it is
    // tested before use.
    IBattleCombatant* Timed() const {
        return team.currentlyTimedEntity() < 0 ? nullptr : team.LivingMembers()[team.currentlyTimedEntity()];
    }

    BattleEntityTeam team{0, 3};
    std::vector<std::unique_ptr<FakeCombatant>> members;
    std::vector<IBattleCombatant*> turns;
};

TEST_F(BattleEntityTeamTest, TurnsGoInListOrderAndEachWaitsForThePreviousAction) {
    team.StartEntityTiming();
    EXPECT_FLOAT_EQ(A().timer.CountdownTime, 3);
    EXPECT_TRUE(B().timer.Finished);  // not counting yet
    RunOut(A());
    ASSERT_EQ(turns, std::vector<IBattleCombatant*>{&A()});
    RunOut(A());  // A's old countdown is no longer listened to
    EXPECT_EQ(turns.size(), 1u);

    team.StartNextEntityTimer();  // A's action ended
    EXPECT_FLOAT_EQ(B().timer.CountdownTime, 6);
    RunOut(B());
    team.StartNextEntityTimer();
    RunOut(C());
    // After C, the last in the list, the rotation wraps around to A.
    team.StartNextEntityTimer();
    RunOut(A());
    EXPECT_EQ(turns, (std::vector<IBattleCombatant*>{&A(), &B(), &C(), &A()}));
    EXPECT_EQ(A().teamIndex, 0);
}

TEST_F(BattleEntityTeamTest, AKillKeepsTheRotationInPlace) {
    team.StartEntityTiming();
    RunOut(A());
    team.StartNextEntityTimer();  // B is timed
    B().timer.Update(1);

    // Removing A shifts B from index 1 to 0. The team's index has to move with it, or C would be
    // timed instead. B keeps its 6 - 1 = 5 seconds.
    A().Die();  // before the timed member: B keeps its running countdown
    EXPECT_EQ(Timed(), &B());
    EXPECT_FLOAT_EQ(B().timer.CurrentTime, 5);
    EXPECT_TRUE(team.teamHasLostMember);
    RunOut(B());
    EXPECT_EQ(turns.back(), &B());

    auto restart = std::make_unique<BattleEntityTeam>(0, 3);
    // B killed while timed: C follows with a fresh countdown.
    FakeCombatant a, b, c;
    for (FakeCombatant* m : {&a, &b, &c}) restart->AddEntity(*m);
    restart->StartEntityTiming();
    RunOut(a);
    restart->StartNextEntityTimer();
    b.Die();
    EXPECT_EQ(restart->LivingMembers()[restart->currentlyTimedEntity()], &c);
    // Equal values mean that none of C's countdown has elapsed.
    EXPECT_FLOAT_EQ(c.timer.CurrentTime, c.timer.CountdownTime);
    // C killed while timed, as the last of the list: A follows.
    c.Die();
    EXPECT_EQ(restart->LivingMembers()[restart->currentlyTimedEntity()], &a);
    EXPECT_FALSE(a.timer.Finished);
    a.Die();
    EXPECT_EQ(restart->cEntities(), 0);
}

// The fixture's team holds three of three, so one death ends its fullness. A team of two becomes
// full with its second member, not before.
TEST_F(BattleEntityTeamTest, FullnessAndRemovalAreReported) {
    int noLongerFull = 0;
    std::vector<IBattleCombatant*> removed;
    team.TeamNoLongerFull.Subscribe([&](BattleEntityTeam&) { ++noLongerFull; }).Release();
    team.EntityRemoved.Subscribe([&](IBattleCombatant& c) { removed.push_back(&c); }).Release();
    C().Die();
    EXPECT_EQ(noLongerFull, 1);
    EXPECT_EQ(removed, std::vector<IBattleCombatant*>{&C()});
    C().Die();  // no longer a member: nothing happens
    EXPECT_EQ(removed.size(), 1u);

    BattleEntityTeam small(1, 2);
    int full = 0;
    small.TeamFull.Subscribe([&](BattleEntityTeam&) { ++full; }).Release();
    FakeCombatant x, y;
    small.AddEntity(x);
    EXPECT_EQ(full, 0);
    small.AddEntity(y);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(y.teamIndex, 1);
}

TEST_F(BattleEntityTeamTest, PausingHaltsEveryMemberTimer) {
    team.StartEntityTiming();
    team.PauseAllEntityTiming(true);
    // Ten seconds would more than use up A's 3, so the empty list of turns shows that the pause
    // held.
    A().timer.Update(10);
    EXPECT_TRUE(turns.empty());
    team.PauseAllEntityTiming(false);
    RunOut(A());
    EXPECT_EQ(turns.size(), 1u);
}

TEST_F(BattleEntityTeamTest, ClearingEndsEveryMembersPartAndForgetsThem) {
    team.StartEntityTiming();
    // A is the timed member, so its death passes the countdown to B. Running B out after the
    // clearing would therefore report a turn if the team still listened.
    A().Die();
    team.ClearTeam();
    EXPECT_EQ(team.cEntities(), 0);
    EXPECT_FALSE(team.teamHasLostMember);
    EXPECT_EQ(B().removedFromArena, 1);
    EXPECT_EQ(C().removedFromArena, 1);
    B().Die();
    RunOut(B());
    EXPECT_TRUE(turns.empty());
}

// Traces the rule with 10 health per player against 100: not losing with all three alive, losing
// once one has died. A team of one counts as losing when behind, although it has lost nobody.
TEST(BattleTeamsTest, PlayersLoseOnlyWhenBehindAndDownAMemberOrAlone) {
    BattleEntityTeam players(0, 3);
    BattleEntityTeam opponents(1, 3);
    FakeCombatant p1, p2, p3, o1;
    p1.health = p2.health = p3.health = 10;
    o1.health = 100;
    for (FakeCombatant* p : {&p1, &p2, &p3}) players.AddEntity(*p);
    opponents.AddEntity(o1);
    EXPECT_FALSE(BattleEntityTeam::PlayersTeamLosing(players, opponents));  // behind, but none lost
    p3.Die();
    EXPECT_TRUE(BattleEntityTeam::PlayersTeamLosing(players, opponents));
    // Health is read at the time of the call, so this change alone reverses the answer.
    o1.health = 5;
    EXPECT_FALSE(BattleEntityTeam::PlayersTeamLosing(players, opponents));

    BattleEntityTeam alone(0, 3);
    FakeCombatant wolf;
    wolf.health = 10;
    alone.AddEntity(wolf);
    o1.health = 100;
    EXPECT_TRUE(BattleEntityTeam::PlayersTeamLosing(alone, opponents));

    EXPECT_FALSE(BattleEntityTeam::IsATeamDead(players, opponents));
    // One team without living members is enough; the players still have two.
    o1.Die();
    EXPECT_TRUE(BattleEntityTeam::IsATeamDead(players, opponents));
}

}  // namespace
}  // namespace Kestrune
