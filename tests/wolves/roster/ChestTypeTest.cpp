/*
 * Checks conversion of chest kinds to and from their numbers and names, where an unknown number or
 * name gives an empty optional.
 */
#include <gtest/gtest.h>

#include "wolves/roster/ChestType.h"

namespace Kestrune {
namespace {

TEST(ChestTypeTest, IntegersOutsideTheKindsHaveNoKind) {
    EXPECT_EQ(ToChestType(0), ChestType::COMMON);
    EXPECT_EQ(ToChestType(8), ChestType::DAILY_SPECIAL);
    EXPECT_EQ(ToChestType(11), ChestType::BATTLE_NORMAL);
    EXPECT_EQ(ToChestType(23), ChestType::REWARDEDVIDEOS_CHEST);
    // Numbers 9 and 10 are a gap inside the range, so a check against 0 and 23 alone would accept
    // them.
    for (const int missing : {-1, 9, 10, 24}) EXPECT_FALSE(ToChestType(missing).has_value()) << missing;
}

TEST(ChestTypeTest, EveryKindRoundTripsThroughItsNumberAndName) {
    for (const ChestType type : ALL_CHEST_TYPES) {
        EXPECT_EQ(ToChestType(static_cast<int>(type)), type);
        EXPECT_EQ(ChestTypeFromName(ChestTypeName(type)), type) << ChestTypeName(type);
    }
    EXPECT_FALSE(ChestTypeFromName("DAILY_RARE").has_value());
}

}  // namespace
}  // namespace Kestrune
