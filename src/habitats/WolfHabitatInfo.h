#pragma once

#include <memory>

#include "engine/Object.h"

namespace Kestrune {

class CharacterEntity;
class Habitat;

// The habitat in view and the wolf it showed when the pair was made.
class WolfHabitatInfo {
public:
    WolfHabitatInfo(engine::Ref<Habitat> habitat, std::shared_ptr<CharacterEntity> characterEntity)
        : habitat(habitat), characterEntity(std::move(characterEntity)) {}

    engine::Ref<Habitat> habitat;
    std::shared_ptr<CharacterEntity> characterEntity;
};

}  // namespace Kestrune
