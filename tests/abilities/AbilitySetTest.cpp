/*
 * Checks how a wolf's ability levels are built, kept and raised, and that the reward list behind
 * them has the expected shape. An AbilitySet holds keys and levels in parallel slots, with the
 * claw in slot 0. It either keeps saved levels or derives fresh ones from the wolf's level, and
 * afterwards takes single rewards that name a slot and a value. The generator tests pin the twelve
 * ability rewards, then the full map for one wolf with the shipped body parts installed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abilities/AbilitySet.h"
#include "abilities/LevelUpRewardsGenerator.h"
#include "support/game/RealRewardsSource.h"

namespace Kestrune {
namespace {

TEST(AbilitySetTest, ClawAlwaysComesFirst) {
    AbilitySet set({Abilities::FireRay, Abilities::Heal, Abilities::LeaderHowl}, std::nullopt, 1);
    EXPECT_EQ(set.abilities(), (std::vector<Abilities>{Abilities::ClawAttack, Abilities::FireRay,
                                                       Abilities::Heal, Abilities::LeaderHowl}));
    EXPECT_EQ(set.GetAbilityLevel(Abilities::ClawAttack), 1);
    EXPECT_EQ(set.GetAbilityLevel(Abilities::Poison), 0);
    // With no keys at all the set still holds the claw, so slot 0 exists for every set built here.
    EXPECT_EQ(AbilitySet({}, std::nullopt, 1).abilities(), (std::vector<Abilities>{Abilities::ClawAttack}));
}

TEST(AbilitySetTest, FreshLevelsFollowTheWolfLevel) {
    // Each pair is a wolf level and the four slot levels expected, claw first. The rows sit on and
    // around the steps: at 9 all slots are 1, at 10 the claw alone moves to 2, at 12 the next slot
    // follows. Level 0 still gives the claw 1, and nothing rises past 3.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1, 0, 0, 0}},  {1, {1, 0, 0, 0}},  {2, {1, 0, 0, 0}},  {3, {1, 1, 0, 0}},  {4, {1, 1, 0, 0}},
        {5, {1, 1, 1, 0}},  {7, {1, 1, 1, 0}},  {8, {1, 1, 1, 1}},  {9, {1, 1, 1, 1}},  {10, {2, 1, 1, 1}},
        {12, {2, 2, 1, 1}}, {14, {2, 2, 2, 1}}, {16, {2, 2, 2, 2}}, {18, {3, 2, 2, 2}}, {20, {3, 3, 2, 2}},
        {22, {3, 3, 3, 2}}, {23, {3, 3, 3, 2}}, {24, {3, 3, 3, 3}}, {30, {3, 3, 3, 3}},
    };
    const std::vector<Abilities> keys{Abilities::FireRay, Abilities::Heal, Abilities::LeaderHowl};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(AbilitySet(keys, std::nullopt, level).abilityLevels(), expected) << "level " << level;
    }
}

TEST(AbilitySetTest, SavedLevelsAreKeptUnlessAllZero) {
    const std::vector<Abilities> keys{Abilities::FireRay, Abilities::Heal, Abilities::LeaderHowl};
    // All zeros count as no save, so the levels come from wolf level 9 as for a fresh set. The
    // empty list below is treated the same way at level 3.
    EXPECT_EQ(AbilitySet(keys, std::vector<int>{0, 0, 0, 0}, 9).abilityLevels(),
              (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(AbilitySet(keys, std::vector<int>{}, 3).abilityLevels(), (std::vector<int>{1, 1, 0, 0}));
    for (int level : {1, 9, 30}) {
        // One non-zero entry is enough to keep the saved list whole, zeros included: at level 30 a
        // fresh set would be 3, 3, 3, 3, yet 2, 1, 0, 0 stays.
        EXPECT_EQ(AbilitySet(keys, std::vector<int>{2, 1, 0, 0}, level).abilityLevels(),
                  (std::vector<int>{2, 1, 0, 0}))
            << "level " << level;
    }
    EXPECT_TRUE(AbilitySet::LevelsNullOrZero(std::nullopt));
    EXPECT_TRUE(AbilitySet::LevelsNullOrZero(std::vector<int>{0, 0}));
    EXPECT_FALSE(AbilitySet::LevelsNullOrZero(std::vector<int>{0, 1}));
}

TEST(AbilitySetTest, OnlyAbilityRewardsChangeLevels) {
    AbilitySet set({Abilities::FireRay, Abilities::Heal, Abilities::LeaderHowl}, std::nullopt, 1);
    // This reward carries slot 0 and value 0, so applying it without looking at its type would
    // drop the claw from 1 to 0.
    set.LevelUpAbilitySet(LevelUpReward(6, LevelUpRewardType::Adult, 0, 0));
    set.LevelUpAbilitySet(LevelUpReward(2, LevelUpRewardType::Cosmetic, 3, 0));
    EXPECT_EQ(set.abilityLevels(), (std::vector<int>{1, 0, 0, 0}));
    // Set, not added.
    set.LevelUpAbilitySet(LevelUpReward(20, LevelUpRewardType::AbilityIncrease, 1, 3));
    EXPECT_EQ(set.abilityLevels(), (std::vector<int>{1, 3, 0, 0}));
    EXPECT_EQ(set.GetAbilityLevel(Abilities::FireRay), 3);
    // A slot past the set is refused, not written.
    set.LevelUpAbilitySet(LevelUpReward(20, LevelUpRewardType::AbilityIncrease, 7, 3));
    EXPECT_EQ(set.abilityLevels().size(), 4u);
}

TEST(LevelUpRewardsGeneratorTest, AbilityRewardsAreOneSharedAscendingList) {
    const auto& rewards = LevelUpRewardsGenerator::GetAbilityLevelUpRewards();
    // Comparing addresses shows that both calls return the same list, not equal copies.
    EXPECT_EQ(&rewards, &LevelUpRewardsGenerator::GetAbilityLevelUpRewards());
    ASSERT_EQ(rewards.size(), 12u);
    const int slots[] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    const int values[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].Level, LevelUpRewardsGenerator::levelsForAbilityRewards[i]);
        EXPECT_EQ(rewards[i].RewardType, LevelUpRewardType::AbilityIncrease);
        EXPECT_EQ(rewards[i].SubType, slots[i]);
        EXPECT_EQ(rewards[i].Value, values[i]);
    }
    // The gray wolf's list as a player meets it: the adult look, its two body parts, the twelve abilities.
    test::RealRewardsSource shippedParts;
    // The map is keyed by level and holds one reward for each, so 12 abilities, 2 body parts and 1
    // adult look make 15 only while no two share a level.
    auto map = LevelUpRewardsGenerator::CreateLevelUpRewards(0);
    EXPECT_EQ(map.size(), 15u);
    EXPECT_EQ(map.at(6).RewardType, LevelUpRewardType::Adult);
    EXPECT_EQ(map.at(2).RewardType, LevelUpRewardType::Cosmetic);
    EXPECT_EQ(map.at(4).RewardType, LevelUpRewardType::Cosmetic);
    EXPECT_FALSE(map.contains(25));
}

}  // namespace
}  // namespace Kestrune
