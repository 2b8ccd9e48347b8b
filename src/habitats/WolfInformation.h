#pragma once

#include <memory>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterEntity;

// One side of the evolution screen: the picked wolf and its display body.
struct WolfInformation {
    std::shared_ptr<CharacterEntity> characterEntity;
    engine::Ref<engine::GameObject> wolfbody;
};

}  // namespace Kestrune
