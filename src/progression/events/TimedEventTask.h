#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "progression/events/TimedEventTaskType.h"

namespace Kestrune {

// One task of a limited-time event: what counts, and how many points one matching action earns.
// The target and the scaled points are worked out for the player's level when the event starts or
// resumes; the authored fields are never written.
class TimedEventTask {
public:
    static constexpr int DEFAULT_BATTLE_VALUE = 20;
    static constexpr int DEFAULT_HUNT_VALUE = 4;
    static constexpr int DEFAULT_BREED_VALUE = 30;
    static constexpr int DEFAULT_EVOLVE_VALUE = 50;

    bool useDefaultPointValue = true;
    int pointValue = 0;
    TimedEventTaskType Type = TimedEventTaskType::NULL_TASK;

    int scaledPointValue = 0;
    PreyType preyToHunt = PreyType::Null;
    AnimalType animalToFight = AnimalType::Null;
    int levelOfWolfToBreed = 0;
    int levelToEvolveTo = 0;

    int PointValue() const { return pointValue; }
    // The kind's default points; 0 for a task of no kind.
    int DefaultPointValue() const;
};

}  // namespace Kestrune
