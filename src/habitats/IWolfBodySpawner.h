#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterEntity;

// What a habitat needs of the wolf-body builder: a display body of the wolf under a parent, at its
// origin, with its movement parts stripped and its spawn jump playing. None yields no body.
class IWolfBodySpawner {
public:
    virtual ~IWolfBodySpawner() = default;
    virtual engine::GameObject* SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) = 0;
};

}  // namespace Kestrune
