#pragma once

#include "abilities/AnimalType.h"

namespace Kestrune {

// Stand-in for the limited-time events: none runs yet, so breeding, evolving and battles count toward
// nothing.
class TimedEventModel {
public:
    static TimedEventModel* Instance() { return nullptr; }
    void IncrementWolvesBred(int evolution) {}
    void IncrementWolvesEvolved(int evolution) {}
    void IncrementBattlesWon(AnimalType battledAnimal) {}
};

}  // namespace Kestrune
