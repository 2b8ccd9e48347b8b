#pragma once

#include "app/State.h"

namespace Kestrune {

// What the stand-in states of later subsystems do: count their entries and stay active until another
// state is asked for.
class CountingState : public State {
public:
    void StartState(StateNames previousState) override {
        ++timesStarted;
        lastPreviousState = previousState;
    }

    int timesStarted = 0;
    StateNames lastPreviousState = StateNames::Normal;
};

}  // namespace Kestrune
