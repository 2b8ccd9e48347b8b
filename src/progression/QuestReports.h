#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"

namespace engine {
class Engine;
}

namespace Kestrune {

// What the hunt and the battle tell the quests, in one call each, for the game states above.
class QuestReports {
public:
    QuestReports() = delete;

    // A hunt ended: a kill counts for the hunt quests of both books (then the pending notice shows).
    static void HuntEnded(engine::Engine& engine, PreyType prey, bool success);
    // The victory screen of a won battle closed: a quest battle completes its progress quest; any
    // other battle counts for the day's battle quests against that animal.
    static void BattleWon(engine::Engine& engine, bool questBattle, int questBattleIndex,
                          AnimalType animalFought);
};

}  // namespace Kestrune
