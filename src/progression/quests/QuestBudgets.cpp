/*
 * Serves each budget from its own DifficultyCurves table through one clamped lookup, so a player
 * level cannot index outside a table.
 */
#include "progression/quests/QuestBudgets.h"

#include <algorithm>
#include <array>

#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {
template <std::size_t N>
int AtLevel(const std::array<int, N>& table, int level) {
    // The level is the index itself, without a shift by one. In a table of 10 entries, level 12
    // reads entry 9 and level -1 reads entry 0.
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}
}  // namespace

int QuestBudgets::ProgressQuestFeeds(int playerLevel) {
    return AtLevel(DifficultyCurves::FeedCostToFinishProgressQuestPerLevel, playerLevel);
}
int QuestBudgets::DailyQuestsFeeds(int playerLevel) {
    return AtLevel(DifficultyCurves::FeedCostToFinishDailyQuestsPerLevel, playerLevel);
}
int QuestBudgets::ProgressBreeds(int playerLevel) {
    return AtLevel(DifficultyCurves::BreedsReqForProgressQuestPerLevel, playerLevel);
}
int QuestBudgets::BreedCost(int playerLevel) {
    return AtLevel(DifficultyCurves::BreedCostAtPlayerLevel, playerLevel);
}
int QuestBudgets::EvolveCost(int playerLevel) {
    return AtLevel(DifficultyCurves::EvolveCostAtPlayerLevel, playerLevel);
}

}  // namespace Kestrune
