#pragma once

#include "abilities/PreyType.h"

namespace Kestrune {

// Stand-in for the limited-time events: none runs yet, so breeding, evolving and hunting count toward
// nothing.
class TimedEventModel {
public:
    static TimedEventModel* Instance() { return nullptr; }
    void IncrementWolvesBred(int evolution) {}
    void IncrementWolvesEvolved(int evolution) {}
    void IncrementHuntsCompleted(PreyType preyType) {}
};

}  // namespace Kestrune
