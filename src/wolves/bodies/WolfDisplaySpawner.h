#pragma once

#include "abilities/Personality.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// What the reward list needs of the wolf-body builder: a display wolf of a kind, personality and level
// under a parent, playing its spawn jump. The body builder implements it; none yields no body.
class WolfDisplaySpawner {
public:
    virtual ~WolfDisplaySpawner() = default;
    virtual engine::GameObject* SpawnDisplayWolf(int kindId, Personality personality, int level,
                                                 engine::GameObject& parent) = 0;
};

}  // namespace Kestrune
