/*
 * Walks the world's areas and gathers each reachable prey and fighting animal once, then adds
 * wolf-level candidates according to how many wolves are free. The list is neither shuffled nor
 * cut to a day's size here; DailyQuestModel does both.
 */
#include "progression/quests/DailyQuestDefCreator.h"

#include <algorithm>
#include <set>

#include "progression/quests/CharLevelQuestAssessor.h"
#include "world/Area.h"

namespace Kestrune {

std::vector<DailyQuestDef> DailyQuestDefCreator::CreateDailyQuestDefs(int playerLevel) {
    std::vector<DailyQuestDef> defs;
    std::set<PreyType> huntQuestAnimals;
    std::set<AnimalType> battleQuestAnimals;
    for (const auto& [area, name] : EnumEntries<EnvironmentArea>::entries) {
        if (Area::LevelRequirement(area) > playerLevel) continue;
        const PreyType prey = Area::PreyTypeOf(area);
        // The insert succeeds only for a prey not seen before, so two areas with the same prey
        // give one hunt.
        if (prey != PreyType::Null && huntQuestAnimals.insert(prey).second)
            defs.push_back(DailyQuestDef::CreateHuntQuest(prey));
        const AnimalType animal = Area::AnimalTypeOf(area);
        if (animal != AnimalType::Null && battleQuestAnimals.insert(animal).second)
            defs.push_back(DailyQuestDef::CreateBattleQuest(animal));
    }
    // With 7 free wolves this gives 5 candidates, with 2 it gives 2. No wolf is picked yet.
    const int wolves =
        std::min(CharLevelQuestAssessor::GetNumPossibleCharLevelQuests(), MAX_QUESTS_OF_EACH_TYPE);
    for (int i = 0; i < wolves; ++i) defs.push_back(DailyQuestDef::CreateWolfLevelQuest());
    return defs;
}

}  // namespace Kestrune
