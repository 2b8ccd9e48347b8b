/*
 * Checks the data a battle starts from: the opponents made for a player's level, the teams built
 * from such records, and the shared BattleData that keeps the settings of the coming battle.
 * Opponent levels are held within bounds and health grows by a random step per level, so the tests
 * compare it with ranges. BattleData is static and outlives a single test, so the tests that use
 * it call ClearData before they compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "battle/BattleAnimalData.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleWolfData.h"
#include "engine/Random.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {
namespace {

// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct OpponentLevelCase {
    std::string name;
    AnimalType animal;
    int playerLevel;
    int level;
};

class OpponentLevelTest : public ::testing::TestWithParam<OpponentLevelCase> {};

// The level is the player's plus 3, moved into the animal's bounds. A bull at player level 1 would
// be 4 and is raised to 5; at player level 30 it would be 33 and is held to 32. A tiger is at
// least 28, so player level 25 meets that bound exactly and 26 is the first to go above it, with
// 29.
TEST_P(OpponentLevelTest, IsThreeAbovePlayerHeldToTheAnimalsBounds) {
    const auto& c = GetParam();
    EXPECT_EQ(BattleAnimalDataFactory::OpponentLevel(c.animal, c.playerLevel), c.level);
    auto data = BattleAnimalDataFactory::GenerateBattleAnimalData(c.animal, c.playerLevel);
    ASSERT_NE(data, nullptr);
    // Each level grows Health by 10 to 20.
    EXPECT_GE(data->Attributes().Health, 10 * c.level);
    EXPECT_LE(data->Attributes().Health, 20 * c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, OpponentLevelTest,
    ::testing::Values(OpponentLevelCase{"BullsAtPlayerLevel1", AnimalType::Bull, 1, 5},
                      OpponentLevelCase{"BullsAtPlayerLevel10", AnimalType::Bull, 10, 13},
                      OpponentLevelCase{"BullsAtPlayerLevel30", AnimalType::Bull, 30, 32},
                      OpponentLevelCase{"ElephantAtPlayerLevel30", AnimalType::Elephant, 30, 32},
                      OpponentLevelCase{"TigerAtPlayerLevel1", AnimalType::Tiger, 1, 28},
                      OpponentLevelCase{"TigerAtPlayerLevel25", AnimalType::Tiger, 25, 28},
                      OpponentLevelCase{"TigerAtPlayerLevel26", AnimalType::Tiger, 26, 29},
                      OpponentLevelCase{"ArcticWolfAtPlayerLevel30", AnimalType::ArcticWolf, 30, 32}),
    [](const auto& info) { return info.param.name; });

TEST(BattleAnimalDataFactoryTest, EnemyWolvesAreWolvesOfTheirKindAndAnimalsAreAnimals) {
    auto doomshroud = BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType::DoomshroudWolf, 5);
    auto arctic = BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType::ArcticWolf, 5);
    auto bull = BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType::Bull, 5);
    ASSERT_TRUE(doomshroud && arctic && bull);
    ASSERT_NE(doomshroud->Wolf(), nullptr);
    ASSERT_NE(arctic->Wolf(), nullptr);
    EXPECT_EQ(doomshroud->Wolf()->CharID(), 101);
    EXPECT_EQ(arctic->Wolf()->CharID(), 102);
    EXPECT_EQ(doomshroud->Wolf()->ID(), nullptr);  // never saved
    EXPECT_EQ(bull->Wolf(), nullptr);
    auto* animal = dynamic_cast<BattleAnimalData*>(bull.get());
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->AnimalType(), AnimalType::Bull);
    // The wolf's record is the combatant's: the claw first, then the kind's abilities.
    EXPECT_EQ(doomshroud->AbilitySet().abilities().front(), Abilities::ClawAttack);
    // Comparing addresses shows that there is one set of numbers, so a change to the wolf's is a
    // change to the combatant's.
    EXPECT_EQ(&doomshroud->Attributes(), &doomshroud->Wolf()->Attributes());
}

TEST(BattleAnimalDataFactoryTest, AKindWithoutBoundsGivesNothing) {
    test::LogCapture log;
    // An unknown kind is reported by a null result and a log line, so a caller has to test the
    // pointer.
    EXPECT_EQ(BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType::Null, 5), nullptr);
    EXPECT_TRUE(log.HasSubstring("No opponent levels for animal 0"));
}

TEST(BattleAnimalDataTest, QuestOpponentLevelsAreHeldToThePlayerLevelsCaps) {
    // At player level 6 the caps are 20 for the numbers and 16 for the abilities.
    EXPECT_EQ(BattleAnimalData::AttributeLevel(40, 6), 20);
    EXPECT_EQ(BattleAnimalData::AbilityLevel(40, 6), 16);
    EXPECT_EQ(BattleAnimalData::AttributeLevel(0, 6), 1);
    EXPECT_EQ(BattleAnimalData::AbilityLevel(0, 6), 1);
    EXPECT_EQ(BattleAnimalData::AttributeLevel(12, 6), 12);
    // Level 40 is cut to 20, so health is the sum of 20 steps of 10 to 20 and lies between 200 and
    // 400. Uncut, 40 steps would give 400 at the least.
    BattleAnimalData capped(AnimalType::Rhino, 40, 6);
    EXPECT_LE(capped.Attributes().Health, 20 * 20);
    EXPECT_GE(capped.Attributes().Health, 10 * 20);
}

// The cut to three comes before the nulls are dropped: from a, null, b, c the fourth entry does
// not move up, which leaves a and b. A single record fills all three places, and a single null
// leaves the team empty. Shared pointers compare by address, so these checks cover identity and
// order as well.
TEST(BattleTeamEntityDataTest, KeepsTheNonNullEntriesAmongTheFirstThree) {
    auto a = std::make_shared<BattleEntityData>();
    auto b = std::make_shared<BattleEntityData>();
    auto c = std::make_shared<BattleEntityData>();
    using List = std::vector<std::shared_ptr<IBattleEntityData>>;

    EXPECT_EQ(BattleTeamEntityData(List{a, nullptr, b, c}).BattleEntityDatas(), (List{a, b}));
    EXPECT_EQ(BattleTeamEntityData(List{a, b, c, a}).BattleEntityDatas(), (List{a, b, c}));
    EXPECT_EQ(BattleTeamEntityData(nullptr, a, nullptr).BattleEntityDatas(), (List{a}));
    EXPECT_EQ(BattleTeamEntityData(c, a, b).BattleEntityDatas(), (List{c, a, b}));
    EXPECT_EQ(BattleTeamEntityData(a).BattleEntityDatas(), (List{a, a, a}));
    EXPECT_TRUE(BattleTeamEntityData(BattleWolfData::For(nullptr)).BattleEntityDatas().empty());
}

TEST(BattleDataTest, ClearingGivesEachTeamItsOwnDefaultRecordThreeTimes) {
    // These settings are first moved off their defaults, so that one that ClearData left alone
    // would show below.
    BattleData::SetBattleArea(EnvironmentArea::Tiger);
    BattleData::SetCanSelectTeam(false);
    BattleData::SetIsQuestBattle(true);
    BattleData::SetQuestBattleIndex(4);
    BattleData::SetAnimalFought(AnimalType::Tiger);
    BattleData::SetBattleTeam1Data(BattleTeamEntityData(std::make_shared<BattleEntityData>()));

    BattleData::ClearData();

    const auto& team1 = BattleData::BattleTeam1Data().BattleEntityDatas();
    const auto& team2 = BattleData::BattleTeam2Data().BattleEntityDatas();
    ASSERT_EQ(team1.size(), 3u);
    ASSERT_EQ(team2.size(), 3u);
    // The three entries are one record held three times, while the two teams must not share
    // theirs.
    EXPECT_TRUE(team1[0] == team1[1] && team1[1] == team1[2]);
    EXPECT_TRUE(team2[0] == team2[1] && team2[1] == team2[2]);
    EXPECT_NE(team1[0], team2[0]);
    auto* bull = dynamic_cast<BattleAnimalData*>(team1[0].get());
    ASSERT_NE(bull, nullptr);
    EXPECT_EQ(bull->AnimalType(), AnimalType::Bull);
    EXPECT_EQ(BattleData::BattleArea(), EnvironmentArea::Elephant);
    EXPECT_TRUE(BattleData::CanSelectTeam());
    EXPECT_FALSE(BattleData::IsQuestBattle());
    EXPECT_EQ(BattleData::QuestBattleIndex(), 0);
    EXPECT_EQ(BattleData::AnimalFought(), AnimalType::Bull);
    EXPECT_TRUE(BattleData::LockedCharacters().empty());
}

// The record is made at its first use and cleared at each hunt's end; a seeded run must draw the same
// whether or not that happened before its battle.
TEST(BattleDataTest, ClearingAndFirstUseLeaveTheSharedRandomSourceWhereItWas) {
    engine::Random::Shared().Seed(17);
    // A second generator with the same seed stands for the untouched source. If the clearing or
    // the setter drew even one number, the two would be out of step at the comparison.
    engine::Random expected(17);
    BattleData::ClearData();
    BattleData::SetBattleArea(EnvironmentArea::Bulls);
    EXPECT_EQ(engine::Random::Shared().NextU32(), expected.NextU32());
    // Every clearing gives the same default numbers.
    const Attributes first = BattleData::BattleTeam2Data().BattleEntityDatas()[0]->Attributes();
    BattleData::ClearData();
    EXPECT_EQ(BattleData::BattleTeam2Data().BattleEntityDatas()[0]->Attributes(), first);
    // The default opponent has the health that a single level's growth gives.
    EXPECT_GE(first.Health, Attributes::HealthIncreasePerLevel.Min);
    EXPECT_LE(first.Health, Attributes::HealthIncreasePerLevel.Max);
}

TEST(BattleEntityDataTest, ThePlaceholderHasTheClawAloneAndNoBody) {
    BattleEntityData placeholder;
    EXPECT_EQ(placeholder.AbilitySet().abilities(), std::vector<Abilities>{Abilities::ClawAttack});
    test::LogCapture log;
    // The placeholder cannot put a body into the scene; it answers with null and a log line, and
    // the program goes on.
    EXPECT_EQ(placeholder.SpawnBattleEntity({0, 0, 0}, engine::Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(log.HasSubstring("SpawnBattleEntity is not implemented for BattleEntityData"));
}

}  // namespace
}  // namespace Kestrune
