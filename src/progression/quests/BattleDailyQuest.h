#pragma once

#include "abilities/AnimalType.h"
#include "progression/quests/Quest.h"

namespace Kestrune {

// Win a number of world battles against one fighting animal.
class BattleDailyQuest : public Quest {
public:
    BattleDailyQuest(int index, AnimalType animal, int quantity, int progress)
        : Quest(index, QuestType::BATTLE, {}, quantity, progress), AnimalToBattle(animal) {}

    AnimalType AnimalToBattle;
};

}  // namespace Kestrune
