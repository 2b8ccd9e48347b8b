#pragma once

#include "abilities/Personality.h"

namespace platform {
class RoomClient;
}

namespace Kestrune {

class CharacterEntity;

// The room's player properties as the world uses them: the spawner hands over the player's wolf at
// each spawn, the name labels read the looks of another player's wolf. Implemented by the online
// rooms; without them (Find() returns the null one) nothing is published, reads give the defaults,
// and that is logged once.
class IPlayerRoomProperties {
public:
    virtual ~IPlayerRoomProperties() = default;
    virtual void SetCurrentWolf(CharacterEntity& wolf) = 0;
    virtual int GetWolfEvolution(const platform::RoomClient& client, int actorNumber) const = 0;
    virtual Personality GetWolfPersonality(const platform::RoomClient& client, int actorNumber) const = 0;

    // The registered properties, or the null one.
    static IPlayerRoomProperties& Find();
};

}  // namespace Kestrune
