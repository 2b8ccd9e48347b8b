#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "progression/quests/QuestType.h"

namespace Kestrune {

// One daily candidate before it is sized.
class DailyQuestDef {
public:
    // Not explicit on purpose of use: the creators return plain braced lists, which an explicit
    // constructor would reject.
    DailyQuestDef(QuestType type, AnimalType animalToBattle, PreyType animalToHunt, int evolutionLevel)
        : Type(type),
          AnimalToBattle(animalToBattle),
          AnimalToHunt(animalToHunt),
          EvolutionLevel(evolutionLevel) {}

    // Only the animal matters here; Rabbit and 0 are fillers, not a hunt target or a level.
    static DailyQuestDef CreateBattleQuest(AnimalType animal) {
        return {QuestType::BATTLE, animal, PreyType::Rabbit, 0};
    }
    static DailyQuestDef CreateHuntQuest(PreyType prey) {
        return {QuestType::HUNT, AnimalType::Bull, prey, 0};
    }
    static DailyQuestDef CreateBreedQuest(int level) {
        return {QuestType::BREED, AnimalType::Bull, PreyType::Rabbit, level};
    }
    static DailyQuestDef CreateWolfLevelQuest() {
        return {QuestType::WOLF_LEVEL, AnimalType::Bull, PreyType::Rabbit, 0};
    }

    QuestType Type;
    AnimalType AnimalToBattle;
    PreyType AnimalToHunt;
    int EvolutionLevel;
};

}  // namespace Kestrune
