#pragma once

#include <map>
#include <memory>
#include <optional>

#include "abilities/AbilitySet.h"
#include "abilities/AnimalType.h"
#include "battle/LevelBounds.h"
#include "wolves/roster/Attributes.h"

namespace Kestrune {

class CharacterEntity;
class IBattleEntityData;

// The opponents of a battle met in the world, sized by the player level: three levels above it,
// held to the animal's bounds.
class BattleAnimalDataFactory {
public:
    BattleAnimalDataFactory() = delete;

    static const std::map<AnimalType, LevelBounds>& LevelBoundsByAnimalType();
    // (player level + 3) held to the animal's bounds; none for a kind without bounds.
    static std::optional<int> OpponentLevel(AnimalType animal, int playerLevel);

    // An animal's record, or for the two enemy wolf kinds a generated wolf; null (logged) for a kind
    // without bounds.
    static std::shared_ptr<IBattleEntityData> GenerateBattleAnimalData(AnimalType animal, int playerLevel);
    static AbilitySet GenerateAbilitySetFromPlayerLevel(AnimalType animal, int level, LevelBounds bounds);
    // A wolf of kind 101 (Doomshroud) or 102 (Arctic) with a random personality; never saved or housed.
    static std::shared_ptr<CharacterEntity> CreateBattleWolf(AnimalType animal, AbilitySet abilitySet,
                                                             Attributes attributes);
};

}  // namespace Kestrune
