/*
 * Answers questions about hunting, experience and habitat upgrades from the constant tables in the
 * header, keeping no state. Prey lookups scan for a matching entry, while the range methods clamp
 * both levels and then add up one step per level, leaving out the finish level.
 */
#include "wolves/roster/DifficultyCurves.h"

#include <cmath>

#include "abilities/LevelUpRewardsGenerator.h"
#include "core/time/GemSkipCost.h"

namespace Kestrune {

// Every level-up reward lies within the levels a wolf can reach.
static_assert(LevelUpRewardsGenerator::levelsForAbilityRewards.back() <= DifficultyCurves::MAX_WOLF_LEVEL);
// Checking back() covers the whole list only while its levels are in ascending order.
static_assert(LevelUpRewardsGenerator::levelsForCosmeticRewards.back() <= DifficultyCurves::MAX_WOLF_LEVEL);
static_assert(LevelUpRewardsGenerator::LEVEL_FOR_ADULT_REWARD <= DifficultyCurves::MAX_WOLF_LEVEL);

std::optional<DifficultyCurves::MeatRange> DifficultyCurves::GetHuntMeatReward(PreyType prey) {
    for (const PreyMeatReward& entry : HuntMeatRewards) {
        if (entry.prey == prey) return entry.meat;
    }
    return std::nullopt;
}

// PreyType::Null does have an entry here, so it gives 30, while GetHuntMeatReward gives none for
// it.
std::optional<int> DifficultyCurves::GetEnergyCostToHunt(PreyType prey) {
    for (const PreyEnergyCost& entry : EnergyCostToHunt) {
        if (entry.prey == prey) return entry.energy;
    }
    return std::nullopt;
}

int DifficultyCurves::GetXpPerQuest(int playerLevel) {
    return At(XpPerQuestAtPlayerLevel, playerLevel - 1);
}

int DifficultyCurves::GetXpToLevelFromXtoY(int startLevel, int finishLevel) {
    const int top = static_cast<int>(WolfXPandLevelCurve.size());
    startLevel = std::clamp(startLevel, 1, top);
    finishLevel = std::clamp(finishLevel, 1, top);
    int xp = 0;
    for (int level = startLevel; level < finishLevel; ++level) {
        // From 3 to 5 this adds 150 and 200, giving 350. The clamp keeps both subscripts inside
        // the curve.
        xp += WolfXPandLevelCurve[level] - WolfXPandLevelCurve[level - 1];
    }
    return xp;
}

int DifficultyCurves::GetNumFeedsToLevelFromXtoY(int startLevel, int finishLevel) {
    // Whole division: 350 experience is 7 feeds. The curve's steps are multiples of 50, so nothing
    // is lost; other values would round down and fall short.
    return GetXpToLevelFromXtoY(startLevel, finishLevel) / WOLF_XP_PER_FEED;
}

int DifficultyCurves::CostToUpgradeHabitatFromXtoY(int startLevel, int finishLevel) {
    // One level more than there are upgrades: the top level itself.
    const int top = static_cast<int>(HabitatUpgradeCosts.size()) + 1;
    startLevel = std::clamp(startLevel, 1, top);
    finishLevel = std::clamp(finishLevel, 1, top);
    int gold = 0;
    // From 2 to 4 this adds 800 and 900, giving 1700.
    for (int level = startLevel; level < finishLevel; ++level) gold += HabitatUpgradeCosts[level - 1];
    return gold;
}

float DifficultyCurves::TimeToUpgradeHabitatFromXtoY(int startLevel, int finishLevel) {
    // The time table is longer than the cost table, so levels run to 10 here but only to 5 for
    // gold.
    const int top = static_cast<int>(HabitatUpgradeTimes.size()) + 1;
    startLevel = std::clamp(startLevel, 1, top);
    finishLevel = std::clamp(finishLevel, 1, top);
    float minutes = 0.0f;
    for (int level = startLevel; level < finishLevel; ++level) minutes += HabitatUpgradeTimes[level - 1];
    return minutes;
}

int DifficultyCurves::CalcGemSkipCost(float time) {
    return GemSkipCost::ForMinutes(time);
}

}  // namespace Kestrune
