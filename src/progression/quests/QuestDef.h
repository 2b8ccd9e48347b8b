#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"
#include "abilities/PreyType.h"
#include "progression/quests/QuestType.h"

namespace Kestrune {

// One authored progress quest: its kind, its text term and what the kind needs.
class QuestDef {
public:
    std::string name;
    QuestType questType = QuestType::HUNT;
    PreyType animalToHunt = PreyType::Rabbit;
    int evolutionLevel = 0;
    EnvironmentArea battleLocation = EnvironmentArea::Home;
    int numOfWolvesToFightWith = 1;
    std::vector<AnimalType> enemies;

    const std::string& Name() const { return name; }
    QuestType Type() const { return questType; }
    PreyType AnimalToHunt() const { return animalToHunt; }
    int EvolutionLevel() const { return std::clamp(evolutionLevel, 0, 3); }
    EnvironmentArea BattleLocation() const { return battleLocation; }
    int NumOfPlayerWolves() const { return std::clamp(numOfWolvesToFightWith, 1, 3); }
    const std::vector<AnimalType>& Enemies() const { return enemies; }
};

// The quests of one player level, in book order.
struct QuestDefList {
    std::vector<QuestDef> quests;
};

// Element k holds the quests of player level k + 1.
struct ProgressQuestsList {
    std::vector<QuestDefList> levelQuests;
};

}  // namespace Kestrune
