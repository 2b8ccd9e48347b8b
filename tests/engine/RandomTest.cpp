/*
 * Checks how a random source maps its draws onto ranges, how it repeats for a given seed and how
 * it branches. Script replaces the draws with fixed fractions, so the range ends can be tested
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

TEST(RandomTest, IntegerRangeExcludesTheMaximum) {
    engine::Random random(7);
    bool seen[3] = {};
    for (int i = 0; i < 10000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // A draw of 1.0 scales to 3, which is outside the range, so the result must be held at the
    // highest integer allowed, 2.
    random.Script({1.0f});
    EXPECT_EQ(random.Range(0, 3), 2);
}

TEST(RandomTest, FloatRangeYieldsBothEndsWithAScriptedSource) {
    engine::Random random;
    // Draws are consumed in order; the last, 0.5, gives 2 + 0.5 * (4 - 2) = 3.
    random.Script({0.0f, 1.0f, 0.5f});
    EXPECT_FLOAT_EQ(random.Range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 4.0f), 3.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, EmptyOrInvertedRangeGivesTheMinimum) {
    engine::Random random;
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, ABranchLeavesItsSourceAsItWasAndSaltsApart) {
    engine::Random source(42);
    engine::Random same(42);
    engine::Random branch = source.Branch();
    engine::Random salted = source.Branch(7);
    EXPECT_EQ(source.NextU32(), same.NextU32());  // the source has not moved on
    EXPECT_NE(branch.NextU32(), salted.NextU32());
    engine::Random again = engine::Random(42).Branch();
    engine::Random first = engine::Random(42).Branch();
    EXPECT_EQ(again.NextU32(), first.NextU32());
}
