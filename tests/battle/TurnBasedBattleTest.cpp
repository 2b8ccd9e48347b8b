#include <gtest/gtest.h>

#include <map>
#include <memory>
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
#include "battle/BattleArenaResource.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleUtilities.h"
#include "battle/HeadlessBattle.h"
#include "battle/TurnBasedBattleController.h"
#include "battle/WolfStrengthAssessor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "platform/PreferenceStores.h"
#include "wolves/CharacterDataContainer.h"
#include "wolves/CharacterEntity.h"

namespace Kestrune {
namespace {

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<IBattleEntityData> Fighter(int health, int attack, int speed,
                                           std::vector<Abilities> keys = {},
                                           std::vector<int> levels = {1, 0, 0, 0}) {
    return std::make_shared<BattleAnimalData>(AnimalType::Bull, Attributes(health, attack, speed, 10),
                                              AbilitySet(keys, levels, 1));
}

std::vector<BattleEntityController*> Members(BattleArenaResource& arena, int team) {
    std::vector<BattleEntityController*> members;
    for (IBattleCombatant* m : arena.Team(team).LivingMembers())
        members.push_back(dynamic_cast<BattleEntityController*>(m));
    return members;
}

class TurnBasedBattleTest : public test::EngineFixture {
protected:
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

    const int frames = battle.RunToEnd(kFrame, 60 * 600);
    ASSERT_TRUE(battle.Finished()) << frames;
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions.front(), battle.Arena().Team(0).cEntities() > 0 ? 0 : 1);
    EXPECT_TRUE(battle.Arena().IsATeamDead());
    EXPECT_GT(battle.quickTime.started, 0);  // the player's blows played their events
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(log.HasSubstring("did not end in time"));

    // The arena is reused: a second battle starts clean and ends once.
    battle.Clear();
    RunFrames(1);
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
    RunFor(3.1);
    EXPECT_TRUE(left[0]->AttackTimer().Finished);
    EXPECT_EQ(battle.Arena().Team(0).currentlyTimedEntity(), 0);  // the next waits for the action
    ASSERT_TRUE(RunUntil([&] { return battle.Arena().Team(0).currentlyTimedEntity() == 1; }, 20));
    EXPECT_FALSE(left[1]->AttackTimer().Finished);
}

TEST_F(TurnBasedBattleTest, AnEscapeMakesTheOpponentsWinAndStopsTheTurns) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    RunFor(1);
    battle.Arena().Team(0).PauseAllEntityTiming(true);
    battle.Turns().EndBattle(false);
    EXPECT_EQ(battle.Winner(), 1);
    for (int team = 0; team < 2; ++team)
        for (auto* member : Members(battle.Arena(), team)) EXPECT_FALSE(member->AttackTimer().paused);
    const std::size_t started = battle.quickTime.started;
    RunFor(20);
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(battle.quickTime.started, static_cast<int>(started));
    EXPECT_EQ(battle.Arena().Team(1).cEntities(), 3);
}

TEST_F(TurnBasedBattleTest, AForcedWinKillsTheUnshieldedOpponentsAndTheShieldedStandsAside) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
    auto right = Members(battle.Arena(), 1);
    right[1]->SetShield(nullptr, 15);
    battle.Turns().EndBattle(true);
    EXPECT_EQ(battle.Winner(), 0);
    EXPECT_TRUE(right[0]->Dead());
    EXPECT_FALSE(right[1]->Dead());
    EXPECT_TRUE(right[2]->Dead());
}

TEST_F(TurnBasedBattleTest, APlayersBlowTakesItsQuickTimeScoreAndOpponentsNeverPlayOne) {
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
            EXPECT_GE(action->DamageModifier, 0.1f);
            EXPECT_LE(action->DamageModifier, 1.0f);
        }
    }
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
    const int cardsBefore = cards.GetNumberOfAbilityCards(Abilities::FireBreath);
    battle.Queue().QueueActionSequence(action);
    EXPECT_EQ(playerActions, before + 1);  // its side goes on all the same
    EXPECT_FALSE(caster->Acting());
    EXPECT_FALSE(battle.Queue().actionPending());
    EXPECT_EQ(cards.GetNumberOfAbilityCards(Abilities::FireBreath), cardsBefore);
    battle.Queue().cardBank = nullptr;
}

TEST_F(TurnBasedBattleTest, ASpawnOnAFullSideSpawnsNothing) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10)), BattleTeamEntityData(Fighter(500, 5, 10)));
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
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++counts[battle.AI().ChooseAction(*opponent)->ability->Data().AbilityKey()];
    EXPECT_NEAR(counts[Abilities::ClawAttack] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(counts[Abilities::FireBreath] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(counts[Abilities::ArrowAttack] / double(draws), 0.25, 0.03);

    auto* clawOnly = Members(battle.Arena(), 0).front();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(battle.AI().ChooseAction(*clawOnly)->ability->Data().AbilityKey(), Abilities::ClawAttack);
}

TEST_F(TurnBasedBattleTest, APausedOpponentHandsItsActionOverInTheFirstFrameAfterThePause) {
    Start(BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr),
          BattleTeamEntityData(Fighter(500, 5, 10), nullptr, nullptr));
    auto* opponent = Members(battle.Arena(), 1).front();
    std::vector<std::shared_ptr<ActionParams>> handed;
    battle.AI().ActionParamsPrepared = [&](std::shared_ptr<ActionParams> a) { handed.push_back(a); };
    battle.Arena().Team(1).PauseAllEntityTiming(true);  // no turn of its own meanwhile
    battle.Turns().ToggleAIActionPause(true);
    battle.AI().PrepareAbilityAttackParams(*opponent);
    RunFor(5);
    EXPECT_TRUE(handed.empty());
    battle.Turns().ToggleAIActionPause(false);
    RunFrames(1);
    EXPECT_EQ(handed.size(), 1u);
}

TEST(BattleUtilitiesTest, TheMostWoundedComeFirstAndEqualLossesKeepTheirOrder) {
    test::SharedStateScope shared;
    engine::Engine engine;
    std::vector<BattleEntityController*> members;
    for (int loss : {0, 30, 30}) {
        auto* c = engine.CreateObject("M")->AddComponent<BattleEntityController>();
        c->SetBattleEntityData(Fighter(100, 1, 1));
        c->SetCurrentHealth(100 - loss);
        members.push_back(c);
    }
    EXPECT_EQ(BattleUtilities::GetEntityWithMostHealthLost(members, 2),
              (std::vector<BattleEntityController*>{members[1], members[2]}));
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
    EXPECT_FLOAT_EQ(WolfStrengthAssessor::AssessStrength(*strong), 69);
    EXPECT_FLOAT_EQ(WolfStrengthAssessor::AssessStrength(*weak), 67);
    EXPECT_EQ(WolfStrengthAssessor::SortWolvesFromWeakestToStrongest({strong, weak}),
              (std::vector<std::shared_ptr<CharacterEntity>>{weak, strong}));
    EXPECT_TRUE(log.HasSubstring("Sorted wolves by strength is:\n"));
    EXPECT_TRUE(log.HasSubstring(": 67\n"));
}

}  // namespace
}  // namespace Kestrune
