/*
 * Builds an opponent animal's record from its kind and levels, and obtains a body for it on
 * request. The player level looks up two separate caps, so one animal level can lead to different
 * levels for attributes and abilities. The body spawner is looked up only when a body is asked
 * for, so records can be made without one.
 */
#include "battle/BattleAnimalData.h"

#include <algorithm>
#include <string>

#include "abilities/AbilityResource.h"
#include "battle/IBattleBodySpawner.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

int BattleAnimalData::AttributeLevel(int animalLevel, int playerLevel) {
    const int cap = DifficultyCurves::At(DifficultyCurves::BattleQuestEnemyAttrLevelCaps, playerLevel);
    // An animal of level 9 under a cap of 6 gets 6. The inner max keeps the upper bound at 1 or
    // more, since std::clamp is undefined when the bounds cross.
    return std::clamp(animalLevel, 1, std::max(1, cap));
}

int BattleAnimalData::AbilityLevel(int animalLevel, int playerLevel) {
    const int cap = DifficultyCurves::At(DifficultyCurves::BattleQuestEnemyAbilityLevelCaps, playerLevel);
    return std::clamp(animalLevel, 1, std::max(1, cap));
}

BattleAnimalData::BattleAnimalData(Kestrune::AnimalType animalType, int animalLevel, int playerLevel)
    : animalType_(animalType),
      attributes_(AttributeLevel(animalLevel, playerLevel)),
      abilitySet_(SetAbilities(animalType, AbilityLevel(animalLevel, playerLevel))) {}

Kestrune::AbilitySet BattleAnimalData::SetAbilities(Kestrune::AnimalType animalType, int level) {
    const auto& sets = AbilityResource::PreyAbilitySets();
    auto found = sets.find(animalType);
    if (found == sets.end()) {
        engine::Log::Error("Missing ability set for animal " + std::to_string(static_cast<int>(animalType)));
        // An unlisted kind still gets a set, only without abilities, so the record can be built;
        // BattleAI then gives such a member the claw attack.
        return Kestrune::AbilitySet({}, std::nullopt, level);
    }
    return Kestrune::AbilitySet(found->second, std::nullopt, level);
}

BattleEntityController* BattleAnimalData::SpawnBattleEntity(const engine::Vector3& position,
                                                            const engine::Quaternion& rotation) {
    IBattleBodySpawner* spawner = engine::Service<IBattleBodySpawner>::Find();
    if (!spawner) {
        engine::Log::Error("No battle body spawner to make an animal");
        return nullptr;
    }
    return spawner->SpawnAnimal(animalType_, position, rotation);
}

}  // namespace Kestrune
