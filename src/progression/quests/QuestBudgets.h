#pragma once

namespace Kestrune {

// The feed budgets and counts the quest factories size their quests from, read from the tuning
// tables at the player level; a level past a table's ends reads its nearest end.
class QuestBudgets {
public:
    QuestBudgets() = delete;

    static constexpr int MEAT_PER_FEED = 50;

    // The feeds one progress quest is worth.
    static int ProgressQuestFeeds(int playerLevel);
    // The feeds the whole day's daily quests are worth.
    static int DailyQuestsFeeds(int playerLevel);
    // The breedings a progress breed quest asks for.
    static int ProgressBreeds(int playerLevel);
    static int BreedCost(int playerLevel);
    static int EvolveCost(int playerLevel);
};

}  // namespace Kestrune
