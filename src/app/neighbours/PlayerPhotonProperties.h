#pragma once

#include "abilities/Personality.h"

namespace platform {
class RoomClient;
}

namespace Kestrune {

class CharacterEntity;

// Stand-in for the player properties of the online subsystem: the least the player's spawner publishes
// and the world's name labels read, the looks of each player's current wolf. The real component (the
// player level, the hub's selected wolf) replaces it.
class PlayerPhotonProperties {
public:
    static constexpr const char* WOLF_EVOLUTION_KEY = "CurrentWolfEvolution";
    static constexpr const char* WOLF_PERSONALITY_KEY = "CurrentWolfPersonality";

    // Publish on the installed room client; nothing without one.
    static void UpdateWolfEvolutionProperty(const CharacterEntity& wolf);
    static void UpdateWolfPersonalityProperty(const CharacterEntity& wolf);

    // What a player of the client's room published: 0 and Beta when absent. A value of the wrong kind,
    // or a personality outside the four, is logged and read as absent.
    static int GetWolfEvolution(const platform::RoomClient& client, int actorNumber);
    static Personality GetWolfPersonality(const platform::RoomClient& client, int actorNumber);
};

}  // namespace Kestrune
