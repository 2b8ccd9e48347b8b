#pragma once

#include "app/State.h"

namespace Kestrune {

// Stand-in for the open-world subsystem's PreHunt state (the run at the prey): it only counts its entries and
// stays active until another state is asked for.
class PreHuntState : public State {
public:
    void StartState(StateNames previousState) override {
        ++timesStarted;
        lastPreviousState = previousState;
    }

    int timesStarted = 0;
    StateNames lastPreviousState = StateNames::Normal;
};

}  // namespace Kestrune
