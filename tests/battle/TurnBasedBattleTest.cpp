/*
 * Plays whole battles without a display and checks who wins, whose turn comes next, what the
 * action queue does and how scores, cards and the camera follow. HeadlessBattle joins the arena,
 * turn controller, opponent AI, automatic player and queue. A member's countdown ends, its side
 * chooses, the action is queued, played and reported as finished, and the side's next member is
 * timed. Tests that need a fixed script pause the AI, give the player a long choice delay and
 * queue actions by hand. Some tests fight several battles on one arena and clean up between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "abilities/AbilityCardBank.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/ActionParams.h"
#include "battle/AutoPlayerSelection.h"
#include "battle/BattleAI.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleAnimalData.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleCamera.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleUtilities.h"
#include "battle/BattleWolfData.h"
#include "battle/HeadlessBattle.h"
#include "battle/TurnBasedBattleController.h"
#include "battle/WolfStrengthAssessor.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UIRoot.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {
namespace {

// Battles are stepped at 60 frames a second, so a frame limit written as 60 * n means n seconds.
constexpr double kFrame = 1.0 / 60;

// Makes a Bull for either side, the player's included. The default levels leave the claw as the
// one open ability, and the last attribute is fixed at 10.
std::shared_ptr<IBattleEntityData> Fighter(int health, int attack, int speed,
                                           std::vector<Abilities> keys = {},
                                           std::vector<int> levels = {1, 0, 0, 0}) {
    return std::make_shared<BattleAnimalData>(AnimalType::Bull, Attributes(health, attack, speed, 10),
                                              AbilitySet(keys, levels, 1));
}

// Lists the members alive at the time of the call, in the side's own order. Tests take the list
// before anyone dies and keep it, because a dead member is missing from later calls while the
// earlier pointer is still read, as for Dead() after a forced win.
std::vector<BattleEntityController*> Members(BattleArenaResource& arena, int team) {
    std::vector<BattleEntityController*> members;
    for (IBattleCombatant* m : arena.Team(team).LivingMembers())
        members.push_back(dynamic_cast<BattleEntityController*>(m));
    return members;
}

class TurnBasedBattleTest : public test::EngineFixture {
protected:
    // One fighter given to BattleTeamEntityData fills all three places of a side; a nullptr leaves
    // its place empty.
    void Start(const BattleTeamEntityData& left, const BattleTeamEntityData& right) {
        battle.Start(left, right, kFrame);
    }
    HeadlessBattle battle{engine};
};

TEST_F(TurnBasedBattleTest, AThreeAgainstThreeBattleIsPlayedToItsEnd) {
    std::vector<int> completions;
    auto c = battle.Turns().BattleCompleted.Subscribe([&](int winner) { completions.push_back(winner); });
    Start(BattleTeamEntityData(Fighter(200, 30, 20)), BattleTeamEntityData(Fighter(150, 20, 20)));
    ASSERT_EQ(battle.Arena().Team(0).cEntities(), 3);
    ASSERT_EQ(battle.Arena().Team(1).cEntities(), 3);

    // At most 36000 frames, or 600 s of battle. The returned frame count is printed if the battle
    // has not finished by then.
    const int frames = battle.RunToEnd(kFrame, 60 * 600);
    ASSERT_TRUE(battle.Finished()) << frames;
    EXPECT_EQ(completions.size(), 1u);
    // A beaten side has no members left, so the expected winner is worked out from which side
    // still has some: 0 is the player's, 1 the opponents'.
    EXPECT_EQ(completions.front(), battle.Arena().Team(0).cEntities() > 0 ? 0 : 1);
    EXPECT_TRUE(battle.Arena().IsATeamDead());
    EXPECT_GT(battle.quickTime.started, 0);  // the player's blows played their events
    // A scale other than 1 left behind here would also change the pace of the next battle.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // This is part of the line logged when the watchdog has to end an action, so its absence means
    // that the actions ended by themselves.
    EXPECT_FALSE(log.HasSubstring("did not end in time"));

    // The arena is reused: a second battle starts clean and ends once.
    battle.Clear();
    RunFrames(1);
    // The subscription from the first battle is still in place, so the count has to start again
    // from zero.
    completions.clear();
    Start(BattleTeamEntityData(Fighter(200, 30, 20)), BattleTeamEntityData(Fighter(100, 10, 20)));
    battle.RunToEnd(kFrame, 60 * 600);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(TurnBasedBattleTest, TurnsGoByRecoveryTimeAndEachSidesNextWaitsForTheAction) {
    // Speed 10: 3 s of countdown; the player's choice takes 0.5 s, the opponent's 2 s.
    Start(BattleTeamEntityData(Fighter(10000, 1, 10)), BattleTeamEntityData(Fighter(10000, 1, 10)));
    auto left = Members(battle.Arena(), 0);
    EXPECT_EQ(battle.Arena().Team(0).currentlyTimedEntity(), 0);
    EXPECT_NEAR(left[0]->AttackTimer().CountdownTime, 3, 1e-5);
    // 3.1 s is past the 3 s countdown but inside the 0.5 s choice, so the first member has stopped
    // waiting and has not acted yet.
    RunFor(3.1);
    EXPECT_TRUE(left[0]->AttackTimer().Finished);
    EXPECT_EQ(battle.Arena().Team(0).currentlyTimedEntity(), 0);  // the next waits for the action
    ASSERT_TRUE(RunUntil([&] { return battle.Arena().Team(0).currentlyTimedEntity() == 1; }, 20));
    // A timer that was never started also reads as finished, so false here means that the second
    // member's countdown is really running.
    EXPECT_FALSE(left[1]->AttackTimer().Finished);
}

TEST_F(TurnBasedBattleTest, AnEscapeMakesTheOpponentsWinAndStopsTheTurns) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    RunFor(1);
    // Pauses one side first, so that the loop below shows that ending the battle lifts the pause.
    battle.Arena().Team(0).PauseAllEntityTiming(true);
    battle.Turns().EndBattle(false);
    EXPECT_EQ(battle.Winner(), 1);
    for (int team = 0; team < 2; ++team)
        for (auto* member : Members(battle.Arena(), team)) EXPECT_FALSE(member->AttackTimer().paused);
    const std::size_t started = battle.quickTime.started;
    // 20 s is far more than a countdown and a choice take, so a turn that still ran would have
    // queued an action or started an event.
    RunFor(20);
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(battle.quickTime.started, static_cast<int>(started));
    // An escape decides the battle without killing the opponents.
    EXPECT_EQ(battle.Arena().Team(1).cEntities(), 3);
}

TEST_F(TurnBasedBattleTest, AForcedWinKillsEveryOpponentShieldedOrNot) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    // Fetched before the battle ends, as the side's list is empty afterwards.
    auto right = Members(battle.Arena(), 1);
    right[1]->SetShield(nullptr, 15);
    battle.Turns().EndBattle(true);
    EXPECT_EQ(battle.Winner(), 0);
    for (auto* opponent : right) EXPECT_TRUE(opponent->Dead());
    EXPECT_EQ(battle.Arena().Team(1).cEntities(), 0);
    EXPECT_EQ(battle.Arena().Team(0).cEntities(), 3);
}

// An escape and a bought win come while the opponent's blow plays and the player's chosen one waits
// behind it: neither lands, no card is paid, nothing is left queued and no turn follows.
TEST_F(TurnBasedBattleTest, AnEscapeOrABoughtWinUnderARunningBlowLandsNothingAndPaysNoCard) {
    for (const bool forceWin : {false, true}) {
        SCOPED_TRACE(forceWin ? "bought win" : "escape");
        // Clears the stored preferences, so neither pass sees what the other one saved and both
        // start from five cards.
        platform::Prefs::ResetInMemory();
        AbilityCardBank cards;
        cards.AddCard(Abilities::EarthBlast, 5);
        battle.Queue().cardBank = &cards;
        // Together with the long choice delay this keeps both sides from acting on their own, so
        // the two actions queued below are the ones in play.
        battle.AI().PauseAction = true;
        battle.Player().choiceDelay = 1000;
        Start(BattleTeamEntityData(Fighter(500, 50, 10, {Abilities::EarthBlast}, {1, 1, 0, 0})),
              BattleTeamEntityData(Fighter(500, 50, 10)));
        auto left = Members(battle.Arena(), 0);
        auto right = Members(battle.Arena(), 1);
        // Builds an action by hand and queues it. The caster's team index picks the side it acts
        // for, and a caster on the player's side gets quick-time events and camera moves while an
        // opponent gets neither.
        auto act = [&](BattleEntityController* caster, BattleEntityController* target, Abilities key) {
            auto action = std::make_shared<ActionParams>();
            action->caster = caster;
            action->targets = {target};
            action->team = &battle.Arena().Team(caster->teamIndex);
            action->ability = BattleAbilityResource::CreateAbilityInstance(key);
            const bool player = caster->IsPlayerTeam();
            action->canPlayQTEs = action->canAnimateBattleCamera = action->isPlayerAction = player;
            battle.Queue().QueueActionSequence(action);
        };
        act(right[0], left[0], Abilities::ClawAttack);
        act(left[0], right[1], Abilities::EarthBlast);
        RunFor(0.1);  // the bull is under way, before its blow lands
        ASSERT_TRUE(right[0]->Acting());
        int finished = 0;
        // Subscribed after both actions are queued and before the battle is ended, so a finish
        // reported from within EndBattle() is counted too.
        auto c =
            battle.Queue().ExecutionFinished.Subscribe([&](std::shared_ptr<ActionParams>) { ++finished; });

        battle.Turns().EndBattle(forceWin);
        EXPECT_FALSE(battle.Queue().actionPending());
        EXPECT_EQ(battle.Queue().QueuedActions(), 0u);
        EXPECT_FALSE(right[0]->Acting());
        RunFor(5);
        for (auto* wolf : left) EXPECT_EQ(wolf->CurrentHealth(), 500);
        // A bought win kills the opponents, so their health can be compared only after an escape.
        if (!forceWin) {
            EXPECT_EQ(right[1]->CurrentHealth(), 500);
        }
        EXPECT_EQ(cards.GetNumberOfAbilityCards(Abilities::EarthBlast), 5);
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(left[0]->Acting());
        // The bank goes out of scope at the end of this pass while the queue lives on, so the
        // pointer to it has to be cleared first.
        battle.Queue().cardBank = nullptr;
        battle.Clear();
        RunFrames(1);
    }
}

// A blow that decides the battle plays out; the action waiting behind it (a heal of a member still
// standing) lands nothing.
TEST_F(TurnBasedBattleTest, NothingQueuedBehindTheDecidingBlowLands) {
    battle.AI().PauseAction = true;
    battle.Player().choiceDelay = 1000;
    Start(BattleTeamEntityData(Fighter(500, 5, 10), Fighter(500, 5, 10), nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    auto left = Members(battle.Arena(), 0);
    auto* bull = Members(battle.Arena(), 1).front();
    // One point of health lets the first claw decide the battle, and 100 of 500 on the wounded
    // member leaves room for a heal to show.
    bull->SetCurrentHealth(1);
    left[1]->SetCurrentHealth(100);
    auto act = [&](BattleEntityController* caster, BattleEntityController* target, Abilities key) {
        auto action = std::make_shared<ActionParams>();
        action->caster = caster;
        action->targets = {target};
        action->team = &battle.Arena().Team(0);
        action->ability = BattleAbilityResource::CreateAbilityInstance(key);
        action->canPlayQTEs = action->canAnimateBattleCamera = false;
        battle.Queue().QueueActionSequence(action);
    };
    act(left[0], bull, Abilities::ClawAttack);
    act(left[1], left[1], Abilities::Heal);
    ASSERT_TRUE(RunUntil([&] { return battle.Finished(); }, 10));
    EXPECT_EQ(battle.Winner(), 0);
    // Long enough for the waiting heal to be played if the end of the battle had not dropped it.
    RunFor(10);
    EXPECT_EQ(left[1]->CurrentHealth(), 100);
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(battle.Queue().QueuedActions(), 0u);
}

// A battle decided while an action never ends (its caster lost its animator) leaves that action in
// the queue; the next battle on the same arena starts with none and its first blow plays at once.
TEST_F(TurnBasedBattleTest, TheNextBattleStartsWithAnEmptyQueue) {
    battle.AI().PauseAction = true;
    Start(BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    auto* caster = Members(battle.Arena(), 0).front();
    engine.Destroy(caster->Owner().GetComponent<engine::Animator>());
    ASSERT_TRUE(RunUntil([&] { return battle.Queue().actionPending(); }, 10));
    // Kills the lone opponent while the caster's action still hangs, which decides the battle with
    // that action in the queue.
    Members(battle.Arena(), 1).front()->ApplyDamage(500);
    ASSERT_TRUE(battle.Finished());
    // What the Battle state does when it ends: the sides go, the queue is left as it is.
    battle.Arena().Team(0).ClearTeam();
    battle.Arena().Team(1).ClearTeam();
    battle.Arena().DestroyRemainingBattleEntities();
    battle.Arena().Cleanup();
    RunFrames(1);

    battle.AI().PauseAction = false;
    const int started = battle.quickTime.started;
    // The queue is checked straight after this call with no frame in between, so the emptying has
    // to be done by the time Start() returns.
    Start(BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(battle.Queue().QueuedActions(), 0u);
    // 3 s of countdown, 0.5 s to choose, then the claw's jump to its quick-time frame.
    EXPECT_TRUE(RunUntil([&] { return battle.quickTime.started > started; }, 3 + 0.5 + 2));
    // A watchdog still counting for the abandoned action would write its line within this time.
    RunFor(ActionExecutionHandler::ACTION_WATCHDOG_SECONDS);
    EXPECT_FALSE(log.HasSubstring("did not end in time"));
}

// A battle a player could watch (there is a UI root) without an effects service says so, once.
TEST_F(TurnBasedBattleTest, ABattleInAUiSceneWithoutEffectsLogsItOnce) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    // No UI root exists during this first battle, so the message must not appear yet.
    EXPECT_FALSE(log.HasSubstring(TurnBasedBattleController::INSTANT_EFFECTS_LOG));
    battle.Turns().EndBattle(false);
    battle.Clear();
    Build([&] { Create("UI Root")->AddComponent<engine::ui::UIRoot>(); });
    // The second round is the one that shows that the message is not repeated.
    for (int round = 0; round < 2; ++round) {
        Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
        battle.Turns().EndBattle(false);
        battle.Clear();
        RunFrames(1);
    }
    int said = 0;
    // Each comparison adds 0 or 1, which counts the matching lines; HasSubstring() could not tell
    // one line from two.
    for (const auto& line : log.Lines()) said += line.text == TurnBasedBattleController::INSTANT_EFFECTS_LOG;
    EXPECT_EQ(said, 1);
}

// A member killed during its own action (a poison tick) hands the countdown to the member after it,
// which then gets its turn: the end of the dead one's action does not move the rotation on again.
TEST_F(TurnBasedBattleTest, ACasterKilledDuringItsActionLeavesItsFollowerTimed) {
    battle.AI().PauseAction = true;
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    auto left = Members(battle.Arena(), 0);
    ASSERT_TRUE(RunUntil([&] { return left[0]->Acting(); }, 10));
    // 500 is the member's whole health, so it dies in the middle of its own action.
    left[0]->ApplyDamage(500);
    EXPECT_FALSE(left[0]->Acting());
    RunFrames(2);
    const BattleEntityTeam& team = battle.Arena().Team(0);
    ASSERT_EQ(team.cEntities(), 2);
    // The index counts living members. With the first one gone, the follower moves from place 1 to
    // place 0, so the test compares the member and not the number.
    EXPECT_EQ(team.LivingMembers()[team.currentlyTimedEntity()], left[1]);
    EXPECT_FALSE(left[1]->AttackTimer().Finished);
    EXPECT_TRUE(left[2]->AttackTimer().Finished);  // never started
    // The follower's 3 s countdown and 0.5 s choice fit into these 5 s.
    ASSERT_TRUE(RunUntil([&] { return left[1]->Acting(); }, 5));
}

// Every ability a player can choose, played on the authored clips of a wolf against a bull: those with
// quick-time events play one at the clip's quick-time mark, before the blow is fixed, and take its
// score; every one gives the overlays back (the quick-time end shows them) exactly when it hid them.
TEST_F(TurnBasedBattleTest, EveryAbilityPlaysItsQuickTimeEventOnTheAuthoredClipsAndOnlyThose) {
    battle.AI().PauseAction = true;
    battle.Player().choiceDelay = 1000;
    // A result of {1, 4} is scored 1 / 4, the 0.25 expected below. This single entry serves each
    // quick-time event of the loop.
    battle.quickTime.results = {{1, 4}};
    // Both sides get 100000 health, which keeps the battle from being decided before the last
    // ability has been played.
    auto wolf =
        std::make_shared<CharacterEntity>(CharacterDataContainer::GetCharacterData(0), Personality::Alpha,
                                          Attributes(100000, 5, 10, 0), AbilitySet({}, std::nullopt, 1));
    Start(BattleTeamEntityData(BattleWolfData::For(wolf), nullptr, nullptr),
          BattleTeamEntityData(Fighter(100000, 5, 10), nullptr, nullptr));
    auto* caster = Members(battle.Arena(), 0).front();
    auto* target = Members(battle.Arena(), 1).front();
    int overlaysBack = 0;
    auto c = battle.Queue().OnQuickTimeFinished.Subscribe([&] { ++overlaysBack; });
    for (int index = 0; index < ABILITY_KIND_COUNT; ++index) {
        const auto key = static_cast<Abilities>(index);
        auto action = std::make_shared<ActionParams>();
        action->caster = caster;
        // Heal and shield are aimed at the caster itself, the other abilities at the bull.
        action->targets = {key == Abilities::Heal || key == Abilities::Shield ? caster : target};
        action->team = &battle.Arena().Team(0);
        action->ability = BattleAbilityResource::CreateAbilityInstance(key);
        // A kind for which no ability is created is passed over.
        if (!action->ability) continue;
        SCOPED_TRACE(action->ability->Data().Name());
        action->canPlayQTEs = action->isPlayerAction = true;
        const bool hasQuickTime = action->ability->Data().HasQTE();
        // Both counters run on through the loop, so their values are noted here and the
        // differences belong to this ability alone.
        const int started = battle.quickTime.started;
        const int back = overlaysBack;
        battle.Queue().QueueActionSequence(action);
        ASSERT_TRUE(RunUntil([&] { return !battle.Queue().actionPending(); }, 15));
        EXPECT_EQ(battle.quickTime.started - started, hasQuickTime ? 1 : 0);
        EXPECT_EQ(overlaysBack - back, hasQuickTime ? 1 : 0);
        if (hasQuickTime) {
            // The queue works on this same object, so the score it stored can be read after the
            // action has ended.
            EXPECT_FLOAT_EQ(action->DamageModifier, 0.25f);
        }
    }
}

TEST_F(TurnBasedBattleTest, APlayersBlowTakesItsQuickTimeScoreAndOpponentsNeverPlayOne) {
    // Scored 3 / 4, which is the 0.75 checked for the player's actions below.
    battle.quickTime.results = {{3, 4}};
    Start(BattleTeamEntityData(Fighter(10000, 30, 10, {}), nullptr, nullptr),
          BattleTeamEntityData(Fighter(10000, 30, 10), nullptr, nullptr));
    std::vector<std::shared_ptr<ActionParams>> finished;
    auto c = battle.Queue().ExecutionFinished.Subscribe(
        [&](std::shared_ptr<ActionParams> a) { finished.push_back(a); });
    ASSERT_TRUE(RunUntil([&] { return finished.size() >= 4; }, 60));
    int playerActions = 0;
    for (const auto& action : finished) {
        if (action->isPlayerAction) {
            ++playerActions;
            EXPECT_FLOAT_EQ(action->DamageModifier, 0.75f);
        } else {
            EXPECT_FALSE(action->canPlayQTEs);
            // An opponent plays no quick-time event but still gets a modifier, which has to lie
            // between 0.1 and 1.
            EXPECT_GE(action->DamageModifier, 0.1f);
            EXPECT_LE(action->DamageModifier, 1.0f);
        }
    }
    // Keeps the test from passing on a run in which the player's side finished nothing.
    EXPECT_GT(playerActions, 0);
    EXPECT_EQ(battle.quickTime.started, playerActions);
}

TEST_F(TurnBasedBattleTest, AnActionThatNeverLandsIsEndedOnceByTheWatchdog) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    // Without its animator the caster's clip never reaches its casting frame.
    auto* caster = Members(battle.Arena(), 0).front();
    engine.Destroy(caster->Owner().GetComponent<engine::Animator>());
    battle.AI().PauseAction = true;  // the opponent waits
    int finished = 0;
    auto c = battle.Queue().ExecutionFinished.Subscribe([&](std::shared_ptr<ActionParams>) { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return battle.Queue().actionPending(); }, 10));
    // Counted from the moment the action became pending. One second short of the limit nothing has
    // been ended; 0.1 s past it the action has been ended exactly once.
    RunFor(ActionExecutionHandler::ACTION_WATCHDOG_SECONDS - 1);
    EXPECT_EQ(finished, 0);
    RunFor(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.HasSubstring("A battle action did not end in time and was ended"));
    EXPECT_FALSE(battle.Queue().actionPending());
}

TEST_F(TurnBasedBattleTest, APlayersCompletedAbilityUsesACardAndASkippedOneNone) {
    platform::Prefs::ResetInMemory();
    AbilityCardBank cards;
    cards.AddCard(Abilities::FireBreath, 10);
    battle.Queue().cardBank = &cards;
    // Level 0 in the first slot closes the claw, so the player's side has nothing to choose but
    // the fire breath. Two completed actions then cost two cards: 10 - 2 = 8.
    Start(
        BattleTeamEntityData(Fighter(10000, 5, 10, {Abilities::FireBreath}, {0, 1, 0, 0}), nullptr, nullptr),
        BattleTeamEntityData(Fighter(10000, 5, 10), nullptr, nullptr));
    int playerActions = 0;
    auto c = battle.Queue().ExecutionFinished.Subscribe([&](std::shared_ptr<ActionParams> a) {
        if (a->isPlayerAction) ++playerActions;
    });
    ASSERT_TRUE(RunUntil([&] { return playerActions == 2; }, 60));
    EXPECT_EQ(cards.GetNumberOfAbilityCards(Abilities::FireBreath), 8);

    // An action whose target has no health left when it comes up is skipped.
    battle.AI().PauseAction = true;
    // Waits for the action under way to end, so the one queued below comes up at once and does not
    // wait behind it.
    ASSERT_TRUE(RunUntil([&] { return !battle.Queue().actionPending(); }, 20));
    auto* caster = Members(battle.Arena(), 0).front();
    auto* target = Members(battle.Arena(), 1).front();
    target->SetCurrentHealth(0);
    auto action = std::make_shared<ActionParams>();
    action->caster = caster;
    action->targets = {target};
    action->team = &battle.Arena().Team(0);
    action->ability = BattleAbilityResource::CreateAbilityInstance(Abilities::FireBreath);
    action->isPlayerAction = true;
    const int before = playerActions;
    // Read again and not taken as 8, because another fire breath may have finished during the
    // wait.
    const int cardsBefore = cards.GetNumberOfAbilityCards(Abilities::FireBreath);
    battle.Queue().QueueActionSequence(action);
    // No frame has run since the action was queued, so the skip and its finish report both happen
    // inside QueueActionSequence().
    EXPECT_EQ(playerActions, before + 1);  // its side goes on all the same
    EXPECT_FALSE(caster->Acting());
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(cards.GetNumberOfAbilityCards(Abilities::FireBreath), cardsBefore);
    battle.Queue().cardBank = nullptr;
}

TEST_F(TurnBasedBattleTest, QueuedActionsPlayOneAtATimeAndADeadCasterIsNeverQueued) {
    battle.AI().PauseAction = true;
    battle.Player().choiceDelay = 1000;
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    auto left = Members(battle.Arena(), 0);
    auto right = Members(battle.Arena(), 1);
    // Builds a claw action without a quick-time event or camera move and returns it unqueued, so
    // the test can keep the pointer and compare it with what finishes.
    auto blow = [&](BattleEntityController* caster, BattleEntityController* target) {
        auto action = std::make_shared<ActionParams>();
        action->caster = caster;
        action->targets = {target};
        action->team = &battle.Arena().Team(0);
        action->ability = BattleAbilityResource::CreateAbilityInstance(Abilities::ClawAttack);
        action->canPlayQTEs = false;
        action->canAnimateBattleCamera = false;
        return action;
    };
    std::vector<std::shared_ptr<ActionParams>> finished;
    auto c = battle.Queue().ExecutionFinished.Subscribe(
        [&](std::shared_ptr<ActionParams> a) { finished.push_back(a); });

    auto first = blow(left[0], right[0]);
    auto second = blow(left[1], right[1]);
    battle.Queue().QueueActionSequence(first);
    battle.Queue().QueueActionSequence(second);
    EXPECT_EQ(battle.Queue().currentActiveAction(), first);
    // The playing action is counted as well, so one playing and one waiting make 2.
    EXPECT_EQ(battle.Queue().QueuedActions(), 2u);
    EXPECT_TRUE(left[1]->AttackTimer().paused);  // every timer waits while an action plays
    // Takes out the waiting action of this caster and leaves the playing one. The same action
    // object can be queued again afterwards.
    battle.Queue().AbortEntityAction(*left[1]);
    EXPECT_EQ(battle.Queue().QueuedActions(), 1u);
    battle.Queue().QueueActionSequence(second);
    left[2]->SetCurrentHealth(0);
    battle.Queue().QueueActionSequence(blow(left[2], right[2]));
    // First and second make up the count of 2; the third action was turned away because its caster
    // has no health.
    EXPECT_EQ(battle.Queue().QueuedActions(), 2u);

    ASSERT_TRUE(RunUntil([&] { return finished.size() >= 2; }, 20));
    EXPECT_EQ(finished[0], first);
    EXPECT_EQ(finished[1], second);
    EXPECT_LT(right[0]->CurrentHealth(), 500);
    EXPECT_LT(right[1]->CurrentHealth(), 500);
    // The target of the refused action still has its full health.
    EXPECT_EQ(right[2]->CurrentHealth(), 500);
}

TEST_F(TurnBasedBattleTest, ThePlayersActionsMoveTheCameraAndTheOpponentsNever) {
    BattleCamera* camera = nullptr;
    Build([&] {
        engine::GameObject* rig = Create("BattleCamera");
        rig->AddComponent<engine::Camera>();
        rig->AddComponent<StationaryLookAtCamera>();
        camera = rig->AddComponent<BattleCamera>();
    });
    battle.Arena().battleCamera = camera;
    StationaryLookAtCamera& look = *camera->stationaryLookAt();
    // The defence and group views get different offsets, so a recorded offset shows which of them
    // was in use.
    battle.Queue().stationaryCamDefenseOffsets = {{0, 1, 0}, {0, 2, -3}};
    battle.Queue().stationaryCamGroupOffsets = {{0, 1, 0}, {0, 6, -9}};
    battle.AI().PauseAction = true;
    battle.Player().choiceDelay = 1000;
    Start(BattleTeamEntityData(Fighter(500, 5, 10, {Abilities::Heal, Abilities::LeaderHowl}, {1, 1, 1, 0})),
          BattleTeamEntityData(Fighter(500, 5, 10)));
    auto left = Members(battle.Arena(), 0);
    auto right = Members(battle.Arena(), 1);
    auto act = [&](BattleEntityController* caster, BattleEntityController* target, Abilities ability,
                   bool player) {
        auto action = std::make_shared<ActionParams>();
        action->caster = caster;
        action->targets = {target};
        action->team = &battle.Arena().Team(caster->teamIndex);
        action->ability = BattleAbilityResource::CreateAbilityInstance(ability);
        action->canPlayQTEs = player;
        action->canAnimateBattleCamera = player;
        action->isPlayerAction = player;
        battle.Queue().QueueActionSequence(action);
    };
    // Runs until no action is pending and reports failure if that takes more than 30 s.
    auto idle = [&] { return RunUntil([&] { return !battle.Queue().actionPending(); }, 30); };

    act(left[0], left[1], Abilities::Heal, true);
    EXPECT_EQ(look.Target.Get(), &left[0]->Owner());  // the defence view on the caster
    EXPECT_FALSE(look.CanMove);
    EXPECT_FLOAT_EQ(look.lerpSpeed, ActionExecutionHandler::CAMERA_ACTION_LERP_SPEED);
    ASSERT_TRUE(idle());
    EXPECT_FLOAT_EQ(look.lerpSpeed, ActionExecutionHandler::CAMERA_REST_LERP_SPEED);

    // The views the howl goes through, frame by frame.
    act(left[0], right[0], Abilities::LeaderHowl, true);
    // A view is stored when the target or the offset differs from the last one, so neighbours in
    // the list are distinct. The first two entries share the caster as target, which means that
    // the offset changed between them.
    std::vector<std::pair<engine::GameObject*, engine::Vector3>> views;
    // The limit of 3000 frames is 50 s, so a howl that never ended could not hang the test.
    for (int frame = 0; frame < 3000 && battle.Queue().actionPending(); ++frame) {
        if (views.empty() || views.back().first != look.Target.Get() ||
            views.back().second != look.cameraOffset)
            views.emplace_back(look.Target.Get(), look.cameraOffset);
        engine.Step(kFrame);
    }
    ASSERT_GE(views.size(), 3u);
    EXPECT_EQ(views[0].first, &left[0]->Owner());  // following the caster
    EXPECT_EQ(views[1].first, &left[0]->Owner());  // the group view at the howl
    EXPECT_EQ(views[1].second, battle.Queue().stationaryCamGroupOffsets.positionOffset);
    EXPECT_EQ(views[2].first, &right[0]->Owner());  // then the target

    // Puts the camera at rest first, so that a move made for the opponent's action would show as a
    // different target.
    camera->MoveCameraToBattlePosition(true);
    const engine::GameObject* resting = look.Target.Get();
    act(right[1], left[2], Abilities::ClawAttack, false);
    ASSERT_TRUE(idle());
    EXPECT_EQ(look.Target.Get(), resting);
    EXPECT_FLOAT_EQ(look.lerpSpeed, ActionExecutionHandler::CAMERA_REST_LERP_SPEED);
}

TEST_F(TurnBasedBattleTest, ASpawnOnAFullSideSpawnsNothing) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    // Three members make a full side. Both ways of spawning return null for a fourth one.
    EXPECT_EQ(battle.Arena().SpawnBattleEntityToTeam(Fighter(10, 1, 1), 0), nullptr);
    EXPECT_TRUE(log.HasSubstring("You can not add any more entities to the left team"));
    EXPECT_EQ(battle.Arena().SpawnEntity(Fighter(10, 1, 1), 1), nullptr);
    EXPECT_EQ(battle.Arena().Team(1).cEntities(), 3);
}

TEST_F(TurnBasedBattleTest, TheOpponentPicksTheClawHalfTheTimeAndTheOthersEvenly) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)),
          BattleTeamEntityData(
              Fighter(500, 5, 10, {Abilities::FireBreath, Abilities::ArrowAttack}, {1, 1, 1, 0})));
    auto* opponent = Members(battle.Arena(), 1).front();
    std::map<Abilities, int> counts;
    // With 4000 draws the standard deviation is about 0.008 for a share of 0.5 and 0.007 for 0.25,
    // so the margin of 0.03 makes a failure by chance very rare. Three equally likely abilities
    // would each come near 0.33 and fail.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++counts[battle.AI().ChooseAction(*opponent)->ability->Data().AbilityKey()];
    EXPECT_NEAR(counts[Abilities::ClawAttack] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(counts[Abilities::FireBreath] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(counts[Abilities::ArrowAttack] / double(draws), 0.25, 0.03);

    // With one open slot there is nothing else to draw, whatever the weights.
    auto* clawOnly = Members(battle.Arena(), 0).front();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(battle.AI().ChooseAction(*clawOnly)->ability->Data().AbilityKey(), Abilities::ClawAttack);
}

TEST_F(TurnBasedBattleTest, AnOpponentsHealServesTheMostWoundedOfItsOwnSide) {
    battle.AI().PauseAction = true;
    battle.Player().choiceDelay = 1000;
    // The opponents' claw is closed at level 0, so the draw can give nothing but the heal, whose
    // level 2 allows two targets.
    Start(BattleTeamEntityData(Fighter(500, 5, 10)),
          BattleTeamEntityData(Fighter(500, 5, 10, {Abilities::Heal}, {0, 2, 0, 0})));
    auto right = Members(battle.Arena(), 1);
    right[0]->SetCurrentHealth(490);
    right[1]->SetCurrentHealth(300);
    right[2]->SetCurrentHealth(400);
    auto action = battle.AI().ChooseAction(*right[0]);
    ASSERT_EQ(action->ability->Data().AbilityKey(), Abilities::Heal);
    // Missing health is 10, 200 and 100, so the second and third members are served in that order
    // and the caster is left out.
    EXPECT_EQ(action->targets, (std::vector<IBattleCombatant*>{right[1], right[2]}));
    EXPECT_EQ(action->team, &battle.Arena().Team(1));

    right[1]->ApplyDamage(1000);
    right[2]->ApplyDamage(1000);
    // With one member alive, the level 2 heal gets a single target, the caster itself.
    EXPECT_EQ(battle.AI().ChooseAction(*right[0])->targets, (std::vector<IBattleCombatant*>{right[0]}));
}

TEST_F(TurnBasedBattleTest, APausedOpponentHandsItsActionOverInTheFirstFrameAfterThePause) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    auto* opponent = Members(battle.Arena(), 1).front();
    std::vector<std::shared_ptr<ActionParams>> handed;
    // Assigned and not subscribed, so the prepared action goes to this list in place of an earlier
    // receiver.
    battle.AI().ActionParamsPrepared = [&](std::shared_ptr<ActionParams> a) { handed.push_back(a); };
    battle.Arena().Team(1).PauseAllEntityTiming(true);  // no turn of its own meanwhile
    battle.Turns().ToggleAIActionPause(true);
    battle.AI().PrepareAbilityAttackParams(*opponent);
    // These 5 s cover the 2 s an opponent's choice takes, so a single frame after the pause is
    // enough for the handover.
    RunFor(5);
    EXPECT_TRUE(handed.empty());
    battle.Turns().ToggleAIActionPause(false);
    RunFrames(1);
    EXPECT_EQ(handed.size(), 1u);
}

struct GeneratedBattleCase {
    std::string name;
    AnimalType left;
    AnimalType right;
};

class GeneratedBattleTest : public TurnBasedBattleTest,
                            public ::testing::WithParamInterface<GeneratedBattleCase> {
protected:
    // Fills all three places with generated animals of one kind; their abilities come from the
    // generator and not from the test.
    static BattleTeamEntityData Side(AnimalType kind) {
        return BattleTeamEntityData(BattleAnimalDataFactory::GenerateBattleAnimalData(kind, 10),
                                    BattleAnimalDataFactory::GenerateBattleAnimalData(kind, 10),
                                    BattleAnimalDataFactory::GenerateBattleAnimalData(kind, 10));
    }
};

// Every ability kind of the generated sides (breaths, rays, blasts, poison, the flanking howl) plays on
// real bodies to the end of the battle, each action ending by itself.
TEST_P(GeneratedBattleTest, IsPlayedToItsEndWithEveryActionEndingByItself) {
    // The three results score 0.75, 0 and 1, so the list holds a blow with no score and one with
    // the full score besides the usual one.
    battle.quickTime.results = {{3, 4}, {0, 4}, {4, 4}};
    Start(Side(GetParam().left), Side(GetParam().right));
    const int frames = battle.RunToEnd(kFrame, 60 * 900);
    ASSERT_TRUE(battle.Finished());
    // More than 600 frames, or 10 s: a battle over sooner would have left time for few turns after
    // the first countdowns.
    EXPECT_GT(frames, 60 * 10);
    EXPECT_TRUE(battle.Arena().IsATeamDead());
    EXPECT_FALSE(log.HasSubstring("did not end in time"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    battle.Clear();
    RunFrames(1);
}

// The name field becomes part of the test's name, so it may hold letters, digits and underscores
// and has to differ from row to row.
INSTANTIATE_TEST_SUITE_P(Sides, GeneratedBattleTest,
                         ::testing::Values(GeneratedBattleCase{"DoomshroudWolvesAgainstBulls",
                                                               AnimalType::DoomshroudWolf, AnimalType::Bull},
                                           GeneratedBattleCase{"ArcticWolvesAgainstElephants",
                                                               AnimalType::ArcticWolf, AnimalType::Elephant},
                                           GeneratedBattleCase{"TigersAgainstArcticWolves", AnimalType::Tiger,
                                                               AnimalType::ArcticWolf}),
                         [](const auto& info) { return info.param.name; });

TEST(BattleUtilitiesTest, TheMostWoundedComeFirstAndEqualLossesKeepTheirOrder) {
    test::SharedStateScope shared;
    engine::Engine engine;
    std::vector<BattleEntityController*> members;
    // Health ends up at 100, 70 and 70, so the last two members tie.
    for (int loss : {0, 30, 30}) {
        auto* c = engine.CreateObject("M")->AddComponent<BattleEntityController>();
        c->SetBattleEntityData(Fighter(100, 1, 1));
        c->SetCurrentHealth(100 - loss);
        members.push_back(c);
    }
    EXPECT_EQ(BattleUtilities::GetEntityWithMostHealthLost(members, 2),
              (std::vector<BattleEntityController*>{members[1], members[2]}));
    // A count that takes in the whole list returns it in the order given, with the unhurt member
    // still first. A count above the size, as in the next check, returns just the members there
    // are.
    EXPECT_EQ(BattleUtilities::GetEntityWithMostHealthLost(members, 3), members);
    EXPECT_EQ(BattleUtilities::GetEntityWithMostHealthLost({members[0]}, 2),
              (std::vector<BattleEntityController*>{members[0]}));
}

TEST(WolfStrengthAssessorTest, StrengthWeighsAttackHealthAndSpeedAndOrdersWeakestFirst) {
    test::LogCapture log;
    auto& kind = CharacterDataContainer::GetCharacterData(0);
    auto strong = std::make_shared<CharacterEntity>(kind, Personality::Alpha, Attributes(20, 10, 5, 0),
                                                    AbilitySet({}, std::nullopt, 1));
    auto weak = std::make_shared<CharacterEntity>(kind, Personality::Beta, Attributes(25, 5, 5, 0),
                                                  AbilitySet({}, std::nullopt, 1));
    // Speed is equal. The strong wolf has 5 more attack and 5 less health and still comes out 2
    // points ahead, so attack weighs more than health here.
    EXPECT_FLOAT_EQ(WolfStrengthAssessor::AssessStrength(*strong), 69);
    EXPECT_FLOAT_EQ(WolfStrengthAssessor::AssessStrength(*weak), 67);
    // The wolves go in strongest first, so the sort has to swap them.
    EXPECT_EQ(WolfStrengthAssessor::SortWolvesFromWeakestToStrongest({strong, weak}),
              (std::vector<std::shared_ptr<CharacterEntity>>{weak, strong}));
    EXPECT_TRUE(log.HasSubstring("Sorted wolves by strength is:\n"));
    EXPECT_TRUE(log.HasSubstring(": 67\n"));
}

}  // namespace
}  // namespace Kestrune
