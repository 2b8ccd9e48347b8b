#pragma once

namespace Kestrune {

class CharEntityID;

// What the habitats need of the player's wolf in the room: rebuilding it as another owned wolf once the
// player chose that one. The room side of the world implements it; none in the scene changes nothing.
class IPlayerSpawner {
public:
    virtual ~IPlayerSpawner() = default;
    // Keeps the old body's place; with no body yet, the wolf comes in at a spawn point.
    virtual void ChangeWolf(const CharEntityID& id) = 0;
};

}  // namespace Kestrune
