#pragma once

#include <array>

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"

namespace Kestrune {

class LimitedTimeEvent;

// How a limited-time event grows with the player's level: the animal its battles name, the prey its
// hunts name, the wolf levels its breeding and evolving ask for, the points each task is worth and
// what its resource prizes give. Pure rules on the event asset; the model decides when they apply.
class TimedEventScaling {
public:
    static constexpr std::array<int, 4> PLAYER_LEVELS_FOR_BREED_LEVELS = {0, 8, 16, 24};
    static constexpr std::array<int, 3> PLAYER_LEVELS_FOR_EVOLVE_LEVELS = {0, 10, 20};

    // The targets of the tasks at a player level.
    static AnimalType GetScaledBattle(int level);
    static PreyType GetScaledHunt(int level);
    static int GetScaledBreed(int level);
    static int GetScaledEvolve(int level);

    // Writes each task's target and scaled point value for the level into the event.
    static void ScaleEventTasks(LimitedTimeEvent& event, int level);
    // Writes each prize's scaled quantity: resources grow with the level, the rest stay as authored.
    static void ScalePrizes(LimitedTimeEvent& event, int level);
};

}  // namespace Kestrune
