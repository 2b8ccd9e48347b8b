#pragma once

#include <memory>
#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"

namespace Kestrune {

class CharacterEntity;

// What a progress battle quest hands the battle when it starts: the player's wolves, the opponents
// with their levels (at the player's level), the arena's area and the quest's slot. A quest battle
// brings its own team, so the player picks none.
struct QuestBattleRequest {
    std::vector<std::shared_ptr<CharacterEntity>> team;
    std::vector<AnimalType> opponents;
    std::vector<int> opponentLevels;
    int playerLevel = 1;
    EnvironmentArea area = EnvironmentArea::Home;
    int questIndex = -1;
    bool canSelectTeam = false;
};

}  // namespace Kestrune
