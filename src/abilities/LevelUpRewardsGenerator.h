#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "abilities/LevelUpReward.h"

namespace Kestrune {

// The rewards of a wolf kind's levels, computed from two fixed level tables and the kind's body parts.
class LevelUpRewardsGenerator {
public:
    static constexpr int LEVEL_FOR_ADULT_REWARD = 6;
    static constexpr std::array<int, 11> levelsForCosmeticRewards{2, 4, 7, 9, 11, 13, 15, 17, 19, 21, 23};
    static constexpr std::array<int, 12> levelsForAbilityRewards{1, 3, 5, 8, 10, 12, 14, 16, 18, 20, 22, 24};

    // The twelve ability rewards in ascending level; the same list on every call.
    static const std::vector<LevelUpReward>& GetAbilityLevelUpRewards();
    // A new map from level to reward for that kind.
    static std::map<int, LevelUpReward> CreateLevelUpRewards(int kindId);
    // What a wolf of that kind at currentLevel still has to come, in ascending level, at most maxCount
    // of them; nothing at the top level.
    static std::vector<LevelUpReward> GetUpcomingRewards(int kindId, int currentLevel, std::size_t maxCount);

    // The extra body parts of a kind, in its looks' order. The scene's looks holder installs it while
    // it exists; without one, kinds have no body parts and so no cosmetic rewards.
    using BodyPartsSource = std::function<std::vector<int>(int kindId)>;
    static void SetBodyPartsSource(BodyPartsSource source);
};

}  // namespace Kestrune
