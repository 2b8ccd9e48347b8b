#pragma once

#include <memory>

#include "abilities/AbilitySet.h"
#include "engine/Math.h"
#include "wolves/roster/Attributes.h"

namespace Kestrune {

class BattleEntityController;
class CharacterEntity;

// A combatant's data as a battle hands it over: its numbers, the levels of its abilities, and how its
// body is made on a spawn point. An owned or generated wolf takes part through `BattleWolfData`.
class IBattleEntityData {
public:
    virtual ~IBattleEntityData() = default;

    virtual const Kestrune::AbilitySet& AbilitySet() const = 0;
    virtual Kestrune::AbilitySet& AbilitySet() = 0;
    virtual const Kestrune::Attributes& Attributes() const = 0;
    virtual Kestrune::Attributes& Attributes() = 0;

    // Makes the combatant's body at that pose and returns its controller; null (logged) when no body
    // can be made.
    virtual BattleEntityController* SpawnBattleEntity(const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) = 0;

    // The wolf behind the data; none for an animal or the placeholder.
    virtual std::shared_ptr<CharacterEntity> Wolf() const { return nullptr; }
};

}  // namespace Kestrune
