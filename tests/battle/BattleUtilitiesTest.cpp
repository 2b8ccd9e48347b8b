/*
 * Checks a price table in which the gem cost rises with the level and is held between 1 and 500,
 * with one parameterised test run per row.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleUtilities.h"

namespace Kestrune {
namespace {

struct PriceCase {
    int level;
    int gems;
};

class AutoWinPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(AutoWinPriceTest, IsTheMeatOfAProgressQuestInGemsWithinOneTo500) {
    EXPECT_EQ(BattleUtilities::GemCostToWinBattleAtLevel(GetParam().level), GetParam().gems);
}

// Rows between the limits fit 5/3 × level² taken up to a whole gem: level 5 gives 41.67, so 42,
// and level 17 gives 481.67, so 482. Level 18 would give 540 and is cut to 500.
INSTANTIATE_TEST_SUITE_P(Levels, AutoWinPriceTest,
                         ::testing::Values(PriceCase{1, 2}, PriceCase{5, 42}, PriceCase{10, 167},
                                           PriceCase{17, 482}, PriceCase{18, 500}, PriceCase{30, 500},
                                           PriceCase{0, 1},  // no meat still costs a gem
                                           PriceCase{-3, 1}, PriceCase{99, 500}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) {
                             // Test names may hold letters, digits and underscores, so the sign is
                             // spelt out: {-3, 1} becomes LevelMinus3Costs1.
                             int level = info.param.level;
                             return "Level" +
                                    (level < 0 ? "Minus" + std::to_string(-level) : std::to_string(level)) +
                                    "Costs" + std::to_string(info.param.gems);
                         });

}  // namespace
}  // namespace Kestrune
