/*
 * Classifies level rewards and converts stored numbers to a kind, giving none outside 0 to 2.
 */
#pragma once

#include <optional>

namespace Kestrune {

enum class LevelUpRewardType { AbilityIncrease = 0, Adult = 1, Cosmetic = 2 };

constexpr std::optional<LevelUpRewardType> ToLevelUpRewardType(int value) {
    if (value < 0 || value > static_cast<int>(LevelUpRewardType::Cosmetic)) return std::nullopt;
    return static_cast<LevelUpRewardType>(value);
}

}  // namespace Kestrune
