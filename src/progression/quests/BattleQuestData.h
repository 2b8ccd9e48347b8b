#pragma once

#include <memory>
#include <vector>

#include "abilities/AnimalType.h"

namespace Kestrune {

class CharacterEntity;

// The scripted battle of a progress battle quest: the player's wolves and the opponents with one
// level each.
struct BattleQuestData {
    std::vector<std::shared_ptr<CharacterEntity>> Wolves;
    std::vector<AnimalType> Opponents;
    std::vector<int> OpponentLevels;
};

}  // namespace Kestrune
