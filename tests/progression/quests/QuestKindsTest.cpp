/*
 * Checks how quests are sized, created, reloaded and tied to wolves, by calling the factories,
 * assessors and generators directly and comparing with fixed numbers. The hunt sizes run as a
 * table of cases; the other tests share a fixture that empties the preference stores, the roster
 * and the quest-wolf sets around each test. Load tests first write or delete preference keys, so
 * the spelling of those keys is part of what they check. Tests that pick wolves depend on call
 * order, because a picked wolf stays held in a shared set and changes what the next call returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "QuestTestSupport.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/BattleDailyQuestFactory.h"
#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BattleProgressQuestFactory.h"
#include "progression/quests/BreedProgressQuestFactory.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelProgressQuestFactory.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/DailyQuestDef.h"
#include "progression/quests/HuntDailyQuestFactory.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/QuestTeam.h"

namespace Kestrune {
namespace {

struct HuntCase {
    const char* name;
    // Multiplied by 50 to get the meat budget, so 18 feeds stand for 900 meat.
    int feeds;
    std::vector<int> hunts;  // rabbit, sheep, gazelle, giraffe
};

class HuntSizingTest : public ::testing::TestWithParam<HuntCase> {};

TEST_P(HuntSizingTest, CountsAreTheNearestToTheMeatBudget) {
    const HuntCase& c = GetParam();
    std::vector<int> hunts;
    for (PreyType prey : {PreyType::Rabbit, PreyType::Sheep, PreyType::Gazelle, PreyType::Giraffe})
        hunts.push_back(HuntDailyQuestFactory::CalcNumberOfHunts(c.feeds * 50, prey));
    EXPECT_EQ(hunts, c.hunts);
}

// At 18 feeds the budget of 900 meat gives 12 rabbits; scaled up to 100 feeds that would be about
// 67, so the expected 49 shows an upper limit at work. One feed is just 50 meat and still gives
// one giraffe hunt, so a small budget does not round down to zero.
INSTANTIATE_TEST_SUITE_P(Budgets, HuntSizingTest,
                         ::testing::Values(HuntCase{"Share18", 18, {12, 6, 4, 2}},
                                           HuntCase{"Share11", 11, {7, 4, 2, 1}},
                                           HuntCase{"Level10Capped", 100, {49, 33, 20, 12}},
                                           HuntCase{"OneFeed", 1, {1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class QuestKindsTest : public ::testing::Test {
protected:
    // Built before the log capture and destroyed after it, so the resets at both ends of a test
    // run outside the capture.
    test::QuestStateScope state;
    ::test::LogCapture log;
};

TEST_F(QuestKindsTest, ADailyBattleShareOfElevenFeedsAsksForTwoOrThreeWins) {
    std::set<int> seen;
    // The same arguments can give different sizes, so the set gathers what 200 creations produce.
    // The fixture seeds the shared random generator, which keeps its draws the same from run to
    // run.
    for (int i = 0; i < 200; ++i) {
        auto quest = BattleDailyQuestFactory::CreateBattleQuest(
            0, DailyQuestDef::CreateBattleQuest(AnimalType::Rhino), 11);
        seen.insert(quest->RequiredQuantity());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    // The quest index 0 is part of the key, and Rhino is stored as the integer 3.
    EXPECT_EQ(platform::Prefs::Second().GetInt("DailyBattleQuest0AnimalToBattle"), 3);
}

// The stored 99 and -7 fall beyond either end of the enums. Only the animal is replaced in the
// battle quest: the progress of 1 handed to the load is kept.
TEST_F(QuestKindsTest, SavedAnimalsOutsideTheirEnumsLoadAsAKnownAnimalAndAreLogged) {
    platform::Prefs::Second().SetInt("DailyBattleQuest2AnimalToBattle", 99);
    auto battle = BattleDailyQuestFactory::LoadBattleQuest(2, 3, 1);
    EXPECT_EQ(battle->AnimalToBattle, AnimalType::Bull);
    EXPECT_EQ(battle->Progress(), 1);
    platform::Prefs::Second().SetInt("DailyHuntQuest1AnimalToHunt", -7);
    EXPECT_EQ(HuntDailyQuestFactory::LoadHuntQuest(1, 3, 0)->AnimalToHunt, PreyType::Rabbit);
    EXPECT_TRUE(log.HasSubstring("Data missing for daily hunt quest 1"));
}

TEST_F(QuestKindsTest, EnemyLevelsComeFromFeedingTheTeamWithTheLevelsBudget) {
    QuestDef def;
    def.questType = QuestType::BATTLE;
    def.enemies = {AnimalType::Bull};
    const std::vector<std::shared_ptr<CharacterEntity>> team = {test::QuestStateScope::AddWolf(0, 3),
                                                                test::QuestStateScope::AddWolf(0, 5)};
    EXPECT_EQ(BattleQuestDataGenerator::EnemyLevelsForQuest(def, 10, team), std::vector<int>{23});
    // Two enemies share what one had to itself: instead of a single level 23 they get 12 each. The
    // last call keeps the enemies and lowers the level from 10 to 1, which shrinks the budget and
    // gives 3 each.
    def.enemies = {AnimalType::Bull, AnimalType::Rhino};
    EXPECT_EQ(BattleQuestDataGenerator::EnemyLevelsForQuest(def, 10, team), (std::vector<int>{12, 12}));
    EXPECT_EQ(BattleQuestDataGenerator::EnemyLevelsForQuest(def, 1, team), (std::vector<int>{3, 3}));
}

TEST_F(QuestKindsTest, TheWeakestWolfOfAQuestTeamRisesFirstAndTiesGoToTheFirst) {
    QuestTeam team(std::vector<int>{5, 3, 3});
    std::vector<int> raised;
    // The levels go 5,3,3 then 5,4,3 then 5,4,4 then 5,5,4 then 5,5,5. The picks are therefore 1,
    // 2, 1, 2, and the final three-way tie goes to index 0.
    for (int i = 0; i < 5; ++i) {
        QuestWolf* next = team.PickLowestLevelWolf();
        // Picking does not raise the wolf, so its index has to be noted before the increase below
        // moves the minimum elsewhere.
        raised.push_back(static_cast<int>(next - team.wolves.data()));
        team.IncreaseLevelOfWeakestWolf();
    }
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 1, 2, 0}));
    // With both wolves at 30 there is nobody left to raise, and the call reports that through its
    // return value.
    QuestTeam top(std::vector<int>{30, 30});
    EXPECT_EQ(top.IncreaseLevelOfWeakestWolf(), QuestTeam::TEAM_IS_MAX_LEVEL);
}

TEST_F(QuestKindsTest, BattleQuestsTakeTheWeakestFreeWolvesAndReuseThemOnceAllAreTaken) {
    auto weak = test::QuestStateScope::AddWolf(0, 1);
    auto strong = test::QuestStateScope::AddWolf(1, 20);
    QuestDef def;
    def.questType = QuestType::BATTLE;
    def.numOfWolvesToFightWith = 1;
    // These calls are a sequence, since each one marks the wolves it returns as taken. The first
    // takes the level 1 wolf, the second finds just the level 20 wolf free, and the third finds
    // none free and starts again from the weakest.
    EXPECT_EQ(BattleQuestDataGenerator::PlayerWolvesForQuest(def), std::vector{weak});
    EXPECT_EQ(BattleQuestDataGenerator::PlayerWolvesForQuest(def), std::vector{strong});
    EXPECT_EQ(BattleQuestDataGenerator::PlayerWolvesForQuest(def), std::vector{weak});
    def.numOfWolvesToFightWith = 3;  // fewer owned than asked: all of them
    EXPECT_EQ(BattleQuestDataGenerator::PlayerWolvesForQuest(def).size(), 2u);
}

TEST_F(QuestKindsTest, AProgressBattleQuestMissingOneArrayIsMadeAnewWithOneLogLine) {
    test::QuestStateScope::AddWolf(0, 2);
    QuestDef def;
    def.name = "Quest_FirstFight";
    def.questType = QuestType::BATTLE;
    def.enemies = {AnimalType::Bull};
    auto quest = BattleProgressQuestFactory::CreateBattleQuest(1, def, 4);
    // One missing array is enough to reject the whole save, even though the other keys written by
    // the creation above are still there.
    platform::Prefs::Plain().DeleteKey("ProgBattleQuest1EnemyLevels");
    auto loaded = BattleProgressQuestFactory::LoadBattleQuest(1, def, 4, 5, 0);
    // The 5 passed to the load is not carried over; the replacement quest has its own required
    // quantity of 1.
    EXPECT_EQ(loaded->RequiredQuantity(), 1);
    EXPECT_FALSE(platform::ArrayPrefs::GetIntArray("ProgBattleQuest1EnemyLevels").empty());
    int lines = 0;
    // Lines are compared as whole texts and counted, because a substring check would also pass if
    // the message were logged twice.
    for (const auto& line : log.Lines())
        if (line.text ==
            "Data missing for battle quest: Quest_FirstFight, index 1. Creating new battle quest.")
            ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(QuestKindsTest, WolfLevelFitnessCountsGainsToTheBudgetOrTheCap) {
    struct Case {
        int level;
        int budget;
        int gains;
        float fitness;
    };
    // Going up from level n costs n, and fitness is the distance left to the budget. From level 3,
    // 3+4+5+6 is exactly 18, so 4 gains and fitness 0. From level 1, five gains cost 15 and six
    // cost 21, both 3 away, and the larger count wins. Level 9 can gain one level before the cap
    // of 10, leaving 18-9=9.
    for (const Case& c : {Case{3, 18, 4, 0}, Case{9, 18, 1, 9}, Case{1, 18, 6, 3}, Case{10, 18, 0, 18}}) {
        auto wolf = test::QuestStateScope::AddWolf(c.level, c.level);
        // Starts at a value no case expects, so the wolf at its cap, with 0 gains, proves that the
        // result was written.
        int gains = -1;
        EXPECT_EQ(CharLevelQuestAssessor::CalculateFitness(*wolf, c.budget, gains), c.fitness) << c.level;
        EXPECT_EQ(gains, c.gains) << c.level;
    }
    // Evolution 3 raises the cap to 30. The 29 gains from level 1 cost 1+2+...+29=435, and
    // 1024-435 leaves 589.
    auto cub = test::QuestStateScope::AddWolf(20, 1, 3);
    int gains = 0;
    EXPECT_EQ(CharLevelQuestAssessor::CalculateFitness(*cub, 1024, gains), 589.0f);
    EXPECT_EQ(gains, 29);
}

TEST_F(QuestKindsTest, TheWolfNearestTheBudgetIsChosenTiesGoingToTheEarlierWolf) {
    auto first = test::QuestStateScope::AddWolf(0, 3);
    auto second = test::QuestStateScope::AddWolf(1, 3);
    int gains = 0;
    // Both wolves fit a budget of 18 exactly. Choosing one also holds it, so the same call next
    // returns the second wolf, and then no wolf is left for a further quest.
    EXPECT_EQ(CharLevelQuestAssessor::ChooseBestCharacter(18, gains), first);
    EXPECT_EQ(gains, 4);
    EXPECT_EQ(CharLevelQuestAssessor::ChooseBestCharacter(18, gains), second);
    EXPECT_EQ(CharLevelQuestAssessor::GetNumPossibleCharLevelQuests(), 0);
}

TEST_F(QuestKindsTest, AWolfAtItsCapGetsAQuestOfOneGainThatIsAlreadyDone) {
    // Level 10 is the cap at evolution 0, so there are no gains to ask for. The requirement is
    // still 1 rather than 0, and the progress starts out meeting it.
    test::QuestStateScope::AddWolf(0, 10);
    QuestDef def;
    def.questType = QuestType::WOLF_LEVEL;
    auto quest = CharLevelProgressQuestFactory::CreateCharLevelQuest(0, def, 5);
    EXPECT_EQ(quest->RequiredQuantity(), 1);
    EXPECT_EQ(quest->Progress(), 1);
}

TEST_F(QuestKindsTest, AWolfLevelQuestWhoseWolfIsGoneIsMadeAnewForAnOwnedWolf) {
    auto gone = test::QuestStateScope::AddWolf(0, 2);
    auto kept = test::QuestStateScope::AddWolf(1, 2);
    QuestDef def;
    def.name = "Quest_RaiseAWolf";
    def.questType = QuestType::WOLF_LEVEL;
    platform::Prefs::Second().SetInt("ProgWolfLevelQuest0WolfHabitatID", 0);
    // The two wolves live in different habitats, so habitat 0 has no wolf at index 1.
    platform::Prefs::Second().SetInt("ProgWolfLevelQuest0WolfIndex", 1);  // no such wolf
    auto quest = CharLevelProgressQuestFactory::LoadCharLevelQuest(0, def, 3, 4, 2);
    ASSERT_TRUE(quest->Character);
    // Either owned wolf would do here. The saved progress of 2 is dropped below, since it was
    // earned by another wolf.
    EXPECT_TRUE(CharacterManager::Instance().GetCharacter(*quest->Character->ID()));
    EXPECT_EQ(quest->Progress(), 0);
    EXPECT_TRUE(log.HasSubstring("names a wolf the player no longer owns"));
}

TEST_F(QuestKindsTest, AProgressBreedQuestAtLevelEightAsksForTwo) {
    QuestDef def;
    def.questType = QuestType::BREED;
    // The 7 comes back as a required evolution level of 3.
    def.evolutionLevel = 7;  // read clamped
    auto quest = BreedProgressQuestFactory::CreateBreedQuest(0, def, 8);
    EXPECT_EQ(quest->RequiredQuantity(), 2);
    EXPECT_EQ(quest->EvolutionLevelReq, 3);
}

// The set counts its holds: two adds need two removes before the wolf is free, so one quest ending
// cannot release a wolf another quest still uses.
TEST_F(QuestKindsTest, AWolfHeldByTwoQuestsStaysHeldUntilBothLetGo) {
    auto wolf = test::QuestStateScope::AddWolf(0, 2);
    QuestWolfSet& used = BattleQuestDataGenerator::currentCharactersUsedForQuests();
    used.Add(wolf);
    used.Add(wolf);
    used.Remove(wolf.get());
    EXPECT_TRUE(used.Contains(wolf.get()));
    used.Remove(wolf.get());
    EXPECT_FALSE(used.Contains(wolf.get()));
}

}  // namespace
}  // namespace Kestrune
