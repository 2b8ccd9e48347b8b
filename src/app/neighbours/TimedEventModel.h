#pragma once

namespace Kestrune {

// Stand-in for the limited-time events: none runs yet, so breeding and evolving count toward nothing.
class TimedEventModel {
public:
    static TimedEventModel* Instance() { return nullptr; }
    void IncrementWolvesBred(int evolution) {}
    void IncrementWolvesEvolved(int evolution) {}
};

}  // namespace Kestrune
