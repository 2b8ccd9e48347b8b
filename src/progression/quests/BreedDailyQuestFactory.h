#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune {

class BreedQuest;
class DailyQuestDef;

// The daily breed quests (never dealt, still loaded): the evolution saved under "DailyBreedQuest" +
// index + "EvolutionLevel" (second store).
class BreedDailyQuestFactory {
public:
    BreedDailyQuestFactory() = delete;

    static constexpr std::string_view BREED_QUEST_PREFIX = "DailyBreedQuest";
    static constexpr std::string_view EVOLUTION_LEVEL_SUFFIX = "EvolutionLevel";
    static constexpr int DATA_MISSING = -1;

    static std::string EvolutionKey(int index);
    static std::unique_ptr<BreedQuest> CreateBreedQuest(int index, const DailyQuestDef& def, int feedCost);
    static void SaveBreedQuest(const BreedQuest& quest);
    // A missing or out-of-range evolution reads as 0 (logged).
    static std::unique_ptr<BreedQuest> LoadBreedQuest(int index, int reqQuantity, int progress);
    static void ClearBreedQuest(int index);
};

}  // namespace Kestrune
