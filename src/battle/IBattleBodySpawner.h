#pragma once

#include "abilities/AnimalType.h"
#include "engine/Math.h"

namespace Kestrune {

class BattleEntityController;
class CharacterEntity;

// Makes combatant bodies for the arena. The world's creature templates and the wolf bodies live in
// layers the battle does not reach, so the scene registers a spawner that does with
// engine::Service<IBattleBodySpawner>; with none, spawning logs an error and makes nothing.
// Each call returns the new body's controller, or null when no body could be made.
class IBattleBodySpawner {
public:
    virtual ~IBattleBodySpawner() = default;

    // A fighting animal's body, its roaming behaviour switched off.
    virtual BattleEntityController* SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) = 0;
    virtual BattleEntityController* SpawnWolf(const CharacterEntity& wolf, const engine::Vector3& position,
                                              const engine::Quaternion& rotation) = 0;
};

}  // namespace Kestrune
