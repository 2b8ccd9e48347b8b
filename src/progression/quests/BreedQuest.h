#pragma once

#include "progression/quests/Quest.h"
#include "progression/quests/QuestDef.h"

namespace Kestrune {

// Breed or evolve a number of wolves of at least an evolution.
class BreedQuest : public Quest {
public:
    BreedQuest(int index, int evolutionLevel, int quantity, int progress)
        : Quest(index, QuestType::BREED, {}, quantity, progress), EvolutionLevelReq(evolutionLevel) {}
    BreedQuest(int index, const QuestDef& def, int quantity, int progress)
        : Quest(index, def, quantity, progress), EvolutionLevelReq(def.EvolutionLevel()) {}

    int EvolutionLevelReq;
};

}  // namespace Kestrune
