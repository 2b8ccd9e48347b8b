#pragma once

#include "abilities/AnimalType.h"
#include "battle/IBattleEntityData.h"

namespace Kestrune {

// One opponent animal: its kind, numbers and abilities. Its body comes from the installed
// `IBattleBodySpawner`.
class BattleAnimalData : public IBattleEntityData {
public:
    BattleAnimalData(Kestrune::AnimalType animalType, Kestrune::Attributes attributes,
                     Kestrune::AbilitySet abilitySet)
        : animalType_(animalType), attributes_(attributes), abilitySet_(std::move(abilitySet)) {}
    // A quest opponent: the animal level is held to 1 .. the player level's caps, one cap for the
    // numbers and one for the abilities.
    BattleAnimalData(Kestrune::AnimalType animalType, int animalLevel, int playerLevel);

    Kestrune::AnimalType AnimalType() const { return animalType_; }
    void SetAnimalType(Kestrune::AnimalType type) { animalType_ = type; }
    const Kestrune::AbilitySet& AbilitySet() const override { return abilitySet_; }
    Kestrune::AbilitySet& AbilitySet() override { return abilitySet_; }
    const Kestrune::Attributes& Attributes() const override { return attributes_; }
    Kestrune::Attributes& Attributes() override { return attributes_; }

    BattleEntityController* SpawnBattleEntity(const engine::Vector3& position,
                                              const engine::Quaternion& rotation) override;

    // The animal kind's abilities at that character level, with no saved levels.
    static Kestrune::AbilitySet SetAbilities(Kestrune::AnimalType animalType, int level);

    // The levels a quest opponent's numbers and abilities are built at.
    static int AttributeLevel(int animalLevel, int playerLevel);
    static int AbilityLevel(int animalLevel, int playerLevel);

private:
    Kestrune::AnimalType animalType_;
    Kestrune::Attributes attributes_;
    Kestrune::AbilitySet abilitySet_;
};

}  // namespace Kestrune
