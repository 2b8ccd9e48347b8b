/*
 * Pins the game's balance tables and the functions that read them. Expected values are written out
 * or recomputed from a formula, so an edited entry shows up as a failure. Span functions take a
 * start and an end level and return the difference, or zero when the end is not above the start.
 * Levels beyond a table are held to its nearest end. Some tables are indexed by the level itself
 * and others by one less, which the tests fix by checking entries at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {
namespace {

using DC = DifficultyCurves;

TEST(DifficultyCurvesTest, GemSkipCostMatchesThePriceTable) {
    struct Case {
        float minutes;
        int gems;
    };
    // The prices match the logarithm to base 3 of the squared minutes, rounded up, with a minimum
    // of 1. For 10 minutes, log3(100) is about 4.19, so the price is 5; for 1 minute the logarithm
    // is 0 and the minimum applies.
    const Case cases[] = {
        {0, 1},    {1, 1},    {1.5f, 1}, {2, 2},    {3, 2},     {5, 3},     {9, 4},
        {10, 5},   {15, 5},   {30, 7},   {60, 8},   {90, 9},    {120, 9},   {160, 10},
        {240, 10}, {360, 11}, {480, 12}, {720, 12}, {1440, 14}, {4320, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DC::CalcGemSkipCost(c.minutes), c.gems) << c.minutes << " minutes";
    }
}

TEST(DifficultyCurvesTest, GemSkipCostKeepsWholeLogarithms) {
    // The logarithm lands on whole numbers here; the ceiling must keep them rather than step past.
    EXPECT_EQ(DC::CalcGemSkipCost(3.0f), 2);
    // Nine squared is 81, or 3 to the power 4. A logarithm that came out a hair above 4 through
    // rounding would be lifted to 5 by the ceiling.
    EXPECT_EQ(DC::CalcGemSkipCost(9.0f), 4);
    EXPECT_EQ(DC::CalcGemSkipCost(27.0f), 6);
}

TEST(DifficultyCurvesTest, GemSkipCostOfOddDurationsIsBoundedAndPositive) {
    EXPECT_EQ(DC::CalcGemSkipCost(-3.0f), 2);   // the square makes the sign irrelevant
    EXPECT_EQ(DC::CalcGemSkipCost(1e-30f), 1);  // the square underflows to zero
    // NaN fails ordinary comparisons and has no defined conversion to an integer, so it needs a
    // definite result: the minimum price.
    EXPECT_EQ(DC::CalcGemSkipCost(std::numeric_limits<float>::quiet_NaN()), 1);
    const int huge = DC::CalcGemSkipCost(std::numeric_limits<float>::infinity());
    EXPECT_EQ(huge, DC::CalcGemSkipCost(std::numeric_limits<float>::max()));
    // The largest float has a base 3 logarithm of about 80.8, which rounds up to 81. The square of
    // such a duration overflows, so this result means it is held to the largest float before the
    // logarithm.
    EXPECT_EQ(huge, 81);
}

TEST(DifficultyCurvesTest, WolfExperienceSpans) {
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(1, 30), 21750);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(1, 2), 50);
    // Level 5 starts at 500 and level 6 at 750, a span of 250. A feed gives 50 experience, hence
    // the 5 feeds expected below.
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(5, 6), 250);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(10, 10), 0);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(12, 10), 0);
    EXPECT_EQ(DC::GetNumFeedsToLevelFromXtoY(1, 2), 1);
    EXPECT_EQ(DC::GetNumFeedsToLevelFromXtoY(2, 3), 2);
    EXPECT_EQ(DC::GetNumFeedsToLevelFromXtoY(5, 6), 5);
    EXPECT_EQ(DC::GetNumFeedsToLevelFromXtoY(1, 30), 435);
}

TEST(DifficultyCurvesTest, WolfLevelsOutsideTheCurveAreHeldToIt) {
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(0, 2), 50);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(-5, 30), 21750);
    // The end level is held to 30: 21750 - 25 * 29 * 28 = 21750 - 20300 = 1450. From 30 to 31 both
    // ends become 30 and nothing is left to pay.
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(29, 31), 1450);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(30, 31), 0);
    EXPECT_EQ(DC::GetXpToLevelFromXtoY(1, 1000), 21750);
}

TEST(DifficultyCurvesTest, WolfCurveIsTheQuadraticWithGrowingGaps) {
    for (int level = 1; level <= DC::MAX_WOLF_LEVEL; ++level) {
        // Entry 0 belongs to level 1, hence the index of level - 1. Going from one level to the
        // next costs 50 times the current level.
        EXPECT_EQ(DC::WolfXPandLevelCurve[level - 1], 25 * level * (level - 1)) << "level " << level;
    }
    EXPECT_EQ(DC::WolfLevelLimitPerEvolution, (std::array<int, 4>{10, 15, 20, 30}));
}

TEST(DifficultyCurvesTest, HabitatUpgradeCostsAndTimes) {
    // The span adds up the single steps, so 3300 includes the 600 from level 1 to 2 and the 1000
    // from level 4 to 5.
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(1, 5), 3300);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(4, 5), 1000);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(1, 2), 600);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(5, 5), 0);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(3, 1), 0);
    EXPECT_FLOAT_EQ(DC::TimeToUpgradeHabitatFromXtoY(1, 5), 160.0f);
    EXPECT_FLOAT_EQ(DC::TimeToUpgradeHabitatFromXtoY(4, 5), 90.0f);
    EXPECT_FLOAT_EQ(DC::TimeToUpgradeHabitatFromXtoY(2, 2), 0.0f);
    // The top habitat level is one above the number of upgrade costs.
    EXPECT_EQ(static_cast<int>(DC::HabitatUpgradeCosts.size()) + 1, 5);
}

TEST(DifficultyCurvesTest, HabitatLevelsOutsideTheTablesAreHeldToThem) {
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(0, 5), 3300);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(1, 9), 3300);
    EXPECT_EQ(DC::CostToUpgradeHabitatFromXtoY(5, 6), 0);
    // Times go on past level 5 although costs stop there, so the same out-of-range level is held
    // to a different end in each table: 3830 here, but an unchanged 3300 for the cost.
    EXPECT_FLOAT_EQ(DC::TimeToUpgradeHabitatFromXtoY(1, 100), 3830.0f);
    EXPECT_FLOAT_EQ(DC::TimeToUpgradeHabitatFromXtoY(-1, 2), 10.0f);
}

TEST(DifficultyCurvesTest, HabitatPrices) {
    EXPECT_EQ(DC::HabitatBuyCosts.size(), 57u);
    EXPECT_EQ(DC::HabitatBuyCosts[0], 5000);
    EXPECT_EQ(DC::HabitatBuyCosts[10], 30000);
    EXPECT_EQ(DC::HabitatBuyCosts[11], 35000);
    EXPECT_EQ(DC::HabitatBuyCosts[16], 60000);
    EXPECT_EQ(DC::HabitatBuyCosts[56], 60000);
    for (int n = 0; n <= 56; ++n) {
        // Prices rise by 2500 up to entry 10 (5000 + 25000 = 30000), then by 5000 up to entry 16
        // (35000 + 25000 = 60000), and stay flat from there.
        const int expected = n <= 10 ? 5000 + 2500 * n : n <= 16 ? 35000 + 5000 * (n - 11) : 60000;
        EXPECT_EQ(DC::HabitatBuyCosts[n], expected) << "habitat " << n;
    }
    // Three free habitats, all owned from the start, and 57 to buy: sixty in all.
    EXPECT_EQ(DC::HabitatUnlockAtLevelCurve, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(DC::HabitatUnlockAtLevelCurve.size() + DC::HabitatBuyCosts.size(), 60u);
}

TEST(DifficultyCurvesTest, QuestExperienceByPlayerLevel) {
    EXPECT_EQ(DC::MAX_PLAYER_LEVEL, 33);
    EXPECT_EQ(DC::GetXpPerQuest(1), 10);
    EXPECT_EQ(DC::GetXpPerQuest(10), 100);
    EXPECT_EQ(DC::GetXpPerQuest(11), 120);
    EXPECT_EQ(DC::GetXpPerQuest(21), 340);
    EXPECT_EQ(DC::GetXpPerQuest(26), 550);
    EXPECT_EQ(DC::GetXpPerQuest(33), 900);
    // Outside 1..33 the nearest end is read, never memory past the table.
    EXPECT_EQ(DC::GetXpPerQuest(0), 10);
    EXPECT_EQ(DC::GetXpPerQuest(34), 900);
    EXPECT_EQ(DC::GetXpPerQuest(-100), 10);
}

TEST(DifficultyCurvesTest, PlayerLevelTablesHaveTheirLengthsAndRuns) {
    // Gold rewards are indexed by level - 1, while the gem rewards below are read up to index 33,
    // the top level itself. Using one table's index for the other would be off by one level.
    EXPECT_EQ(DC::PlayerLevelGoldRewards[1], 200);    // reaching level 2
    EXPECT_EQ(DC::PlayerLevelGoldRewards[32], 1550);  // reaching level 33
    EXPECT_EQ(DC::PlayerLevelGemRewards[7], 1);
    EXPECT_EQ(DC::PlayerLevelGemRewards[8], 2);
    EXPECT_EQ(DC::PlayerLevelGemRewards[14], 2);
    EXPECT_EQ(DC::PlayerLevelGemRewards[15], 3);
    EXPECT_EQ(DC::PlayerLevelGemRewards[20], 3);
    EXPECT_EQ(DC::PlayerLevelGemRewards[21], 4);
    EXPECT_EQ(DC::PlayerLevelGemRewards[28], 5);
    EXPECT_EQ(DC::PlayerLevelGemRewards[33], 5);
    EXPECT_EQ(std::accumulate(DC::BuyLevelUpGemCosts.begin(), DC::BuyLevelUpGemCosts.end(), 0), 0);
    EXPECT_EQ(DC::BuyLevelUpGemCosts.size(), 33u);
    EXPECT_EQ(DC::BreedCostAtPlayerLevel, DC::EvolveCostAtPlayerLevel);
    EXPECT_EQ(DC::BreedCostAtPlayerLevel[33], 30);
    EXPECT_EQ(DC::BreedsReqForProgressQuestPerLevel[7], 1);
    EXPECT_EQ(DC::BreedsReqForProgressQuestPerLevel[16], 2);
    EXPECT_EQ(DC::BreedsReqForProgressQuestPerLevel[26], 3);
    EXPECT_EQ(DC::BreedsReqForProgressQuestPerLevel[32], 4);
    EXPECT_EQ(DC::BreedsReqForProgressQuestPerLevel[33], 5);
    EXPECT_EQ(DC::FeedCostToFinishDailyQuestsPerLevel[7], 55);
    EXPECT_EQ(DC::FeedCostToFinishDailyQuestsPerLevel[19], 90);
    EXPECT_EQ(DC::FeedCostToFinishDailyQuestsPerLevel[27], 150);
    EXPECT_EQ(DC::FeedCostToFinishDailyQuestsPerLevel[33], 250);
    EXPECT_EQ(DC::BattlesReqForChest[1], 1);
    EXPECT_EQ(DC::BattlesReqForChest[20], 3);
    EXPECT_EQ(DC::BattlesReqForChest[21], 4);
    EXPECT_EQ(DC::BattleQuestEnemyAttrLevelCaps[33], 46);
    EXPECT_EQ(DC::BattleQuestEnemyAbilityLevelCaps[10], 16);
    EXPECT_EQ(DC::BattleQuestEnemyAbilityLevelCaps[30], 24);
    EXPECT_EQ(DC::BattleQuestEnemyAbilityLevelCaps[31], 30);
}

TEST(DifficultyCurvesTest, ProgressQuestFeedsStopGrowingAtTheTopLevel) {
    for (int n = 0; n <= 32; ++n) EXPECT_EQ(DC::FeedCostToFinishProgressQuestPerLevel[n], n * n);
    // The square rule ends at 32: entry 33 repeats 32 * 32 = 1024, and entry 34 is 33 * 33 = 1089.
    EXPECT_EQ(DC::FeedCostToFinishProgressQuestPerLevel[33], 1024);
    EXPECT_EQ(DC::FeedCostToFinishProgressQuestPerLevel[34], 1089);
}

TEST(DifficultyCurvesTest, CurrencyDropsAreReadAtTheLevelItself) {
    EXPECT_EQ(DC::HorseshoeDropForLevel[1], 100);
    EXPECT_EQ(DC::HorseshoeDropForLevel[3], 400);
    EXPECT_EQ(DC::HorseshoeDropForLevel[10], 750);
    EXPECT_EQ(DC::GemDropForLevel[1], 1);
    EXPECT_EQ(DC::GemDropForLevel[3], 1);
    EXPECT_EQ(DC::GemDropForLevel[10], 2);
    EXPECT_EQ(DC::GemDropForLevel[40], 6);
    // At limits the index to the table, so 41 reads the same 6 as level 40 and -1 reads the first
    // entry. Plain indexing with those values would read outside the array.
    EXPECT_EQ(DC::At(DC::GemDropForLevel, 41), 6);
    EXPECT_EQ(DC::At(DC::HorseshoeDropForLevel, -1), 100);
}

TEST(DifficultyCurvesTest, PreyTables) {
    // Null prey has no meat reward at all, an empty optional rather than a range of zero, yet it
    // still has an energy cost of 30.
    EXPECT_FALSE(DC::GetHuntMeatReward(PreyType::Null).has_value());
    const auto giraffe = DC::GetHuntMeatReward(PreyType::Giraffe);
    ASSERT_TRUE(giraffe.has_value());
    EXPECT_EQ(giraffe->minimum, 300);
    EXPECT_EQ(giraffe->maximum, 500);
    EXPECT_EQ(DC::GetHuntMeatReward(PreyType::Rabbit)->minimum, 50);
    EXPECT_EQ(DC::GetEnergyCostToHunt(PreyType::Null), 30);
    EXPECT_EQ(DC::GetEnergyCostToHunt(PreyType::Rabbit), 20);
    EXPECT_EQ(DC::GetEnergyCostToHunt(PreyType::Sheep), 25);
    EXPECT_EQ(DC::GetEnergyCostToHunt(PreyType::Gazelle), 30);
    EXPECT_EQ(DC::GetEnergyCostToHunt(PreyType::Giraffe), 40);
    EXPECT_EQ(PreyTypeFromInt(4), PreyType::Giraffe);
    EXPECT_FALSE(PreyTypeFromInt(5).has_value());
    EXPECT_FALSE(PreyTypeFromInt(-1).has_value());
}

TEST(DifficultyCurvesTest, LoyaltyCurveAndConstants) {
    EXPECT_EQ(DC::LoyaltyLevelCurve[9], 11500);
    EXPECT_EQ(DC::LoyaltyLevelCurve[3], 1300);
    // A feed costs 50 meat and gives 50 experience, so the 435 feeds from level 1 to 30 take 21750
    // meat.
    EXPECT_EQ(DC::MEAT_COST_PER_FEED, 50);
    EXPECT_EQ(DC::WOLF_XP_PER_FEED, 50);
    EXPECT_EQ(DC::GEM_COST_TO_REFILL_ENERGY, 5);
    EXPECT_FLOAT_EQ(DC::CURRENCY_DROP_WAIT_HOURS, 5.0f);
}

}  // namespace
}  // namespace Kestrune
