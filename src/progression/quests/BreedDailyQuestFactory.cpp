/*
 * Makes, restores and clears daily breed quests, storing only the required evolution per slot;
 * quantity and progress are handed in by the caller on load.
 */
#include "progression/quests/BreedDailyQuestFactory.h"

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/DailyQuestDef.h"

namespace Kestrune {

std::string BreedDailyQuestFactory::EvolutionKey(int index) {
    return std::string(BREED_QUEST_PREFIX) + std::to_string(index) + std::string(EVOLUTION_LEVEL_SUFFIX);
}

std::unique_ptr<BreedQuest> BreedDailyQuestFactory::CreateBreedQuest(int index, const DailyQuestDef& def,
                                                                     int) {
    // Asks for a single breeding whatever the feed cost, which is why that parameter is unnamed.
    auto quest = std::make_unique<BreedQuest>(index, def.EvolutionLevel, 1, 0);
    SaveBreedQuest(*quest);
    return quest;
}

void BreedDailyQuestFactory::SaveBreedQuest(const BreedQuest& quest) {
    platform::Prefs::Second().SetInt(EvolutionKey(quest.Index), quest.EvolutionLevelReq);
}

std::unique_ptr<BreedQuest> BreedDailyQuestFactory::LoadBreedQuest(int index, int reqQuantity, int progress) {
    int level = platform::Prefs::Second().GetInt(EvolutionKey(index), DATA_MISSING);
    // Accepts 0 to 3. The -1 read for an absent key falls outside, so one test covers both missing
    // and damaged values.
    if (level < 0 || level > 3) {
        engine::Log::Error("Data missing for daily breed quest " + std::to_string(index) + " (\"" +
                           EvolutionKey(index) + "\" reads " + std::to_string(level) +
                           "); any evolution counts");
        level = 0;
    }
    auto quest = std::make_unique<BreedQuest>(index, level, reqQuantity, progress);
    // Stores the level actually used, so a value replaced by 0 is not reported again on the next
    // load.
    SaveBreedQuest(*quest);
    return quest;
}

void BreedDailyQuestFactory::ClearBreedQuest(int index) {
    platform::Prefs::Second().DeleteKey(EvolutionKey(index));
}

}  // namespace Kestrune
