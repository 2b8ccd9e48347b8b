/*
 * Builds the rewards of a wolf kind by merging the adult reward, the cosmetic ones and the ability
 * ones into a map sorted by level. The ability list is built once and shared, while the map is
 * computed anew on each call, because it depends on the body parts source installed at that
 * moment.
 */
#include "abilities/LevelUpRewardsGenerator.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace Kestrune {

namespace {
LevelUpRewardsGenerator::BodyPartsSource& BodyParts() {
    static LevelUpRewardsGenerator::BodyPartsSource source;
    return source;
}
}  // namespace

const std::vector<LevelUpReward>& LevelUpRewardsGenerator::GetAbilityLevelUpRewards() {
    static const std::vector<LevelUpReward> rewards = [] {
        std::vector<LevelUpReward> list;
        for (int value = 1; value <= 3; ++value) {
            for (int slot = 0; slot < 4; ++slot) {
                // Four slots are raised per round: value 2 and slot 1 read index (2 - 1) * 4 + 1 =
                // 5, which is level 12.
                list.emplace_back(levelsForAbilityRewards[static_cast<std::size_t>((value - 1) * 4 + slot)],
                                  LevelUpRewardType::AbilityIncrease, slot, value);
            }
        }
        return list;
    }();
    return rewards;
}

std::map<int, LevelUpReward> LevelUpRewardsGenerator::CreateLevelUpRewards(int kindId) {
    std::map<int, LevelUpReward> rewards;
    rewards.insert_or_assign(LEVEL_FOR_ADULT_REWARD,
                             LevelUpReward(LEVEL_FOR_ADULT_REWARD, LevelUpRewardType::Adult, 0, 0));
    if (BodyParts()) {
        std::vector<int> parts = BodyParts()(kindId);
        if (parts.size() > levelsForCosmeticRewards.size()) {
            // More parts than cosmetic levels: the extra parts have no level to come with.
            engine::Log::Warning("Wolf kind " + std::to_string(kindId) +
                                 " has more body parts than reward levels");
            parts.resize(levelsForCosmeticRewards.size());
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            int level = levelsForCosmeticRewards[i];
            rewards.insert_or_assign(level, LevelUpReward(level, LevelUpRewardType::Cosmetic, parts[i], 0));
        }
    }
    // A map holds one reward per level, and insert_or_assign would let an ability replace an
    // earlier entry. The level tables and the adult level share no number, so nothing is lost;
    // keep them disjoint.
    for (const LevelUpReward& reward : GetAbilityLevelUpRewards())
        rewards.insert_or_assign(reward.Level, reward);
    return rewards;
}

std::vector<LevelUpReward> LevelUpRewardsGenerator::GetUpcomingRewards(int kindId, int currentLevel,
                                                                       std::size_t maxCount) {
    std::vector<LevelUpReward> upcoming;
    // The level tables end below the top wolf level (DifficultyCurves checks it), so a wolf at the top
    // has nothing to come.
    for (const auto& [level, reward] : CreateLevelUpRewards(kindId)) {
        // The current level's own reward counts as received. Without body parts, level 5 and
        // maxCount 3 give the rewards of levels 6, 8 and 10.
        if (level <= currentLevel) continue;
        if (upcoming.size() >= maxCount) break;
        upcoming.push_back(reward);
    }
    return upcoming;
}

// Replaces the source for all later calls; an empty function removes it.
void LevelUpRewardsGenerator::SetBodyPartsSource(BodyPartsSource source) {
    BodyParts() = std::move(source);
}

}  // namespace Kestrune
