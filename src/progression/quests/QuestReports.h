#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"

namespace engine {
class Engine;
}

namespace Kestrune {

// What the hunt and the battle tell the quests, for the game states above. The counts are made in the
// frame the kill lands or the battle is won, so they are saved with what was paid; the notice of a
// quest that became claimable waits until the sequence's screen has gone.
class QuestReports {
public:
    QuestReports() = delete;

    // A kill landed: it counts for the hunt quests of both books.
    static void PreyKilled(engine::Engine& engine, PreyType prey);
    // A battle was won: a quest battle completes its progress quest; any other battle counts for the
    // day's battle quests against that animal.
    static void BattleWon(engine::Engine& engine, bool questBattle, int questBattleIndex,
                          AnimalType animalFought);
    // A hunt or a won battle has ended: a quest that became claimable is announced.
    static void SequenceEnded();
};

}  // namespace Kestrune
