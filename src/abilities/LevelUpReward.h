#pragma once

#include "abilities/LevelUpRewardType.h"

namespace Kestrune {

// One reward of a wolf level: an ability slot raised to a level, the adult form, or a body part.
struct LevelUpReward {
    int Level = 0;
    LevelUpRewardType RewardType = LevelUpRewardType::AbilityIncrease;
    int SubType = 0;  // ability slot 0..3, or the body part of a cosmetic reward
    int Value = 0;    // the ability level the slot reaches; 0 otherwise

    constexpr LevelUpReward(int level, LevelUpRewardType type, int subType, int value)
        : Level(level), RewardType(type), SubType(subType), Value(value) {}
};

}  // namespace Kestrune
