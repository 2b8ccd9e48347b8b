#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the wolves subsystem's energy: a plain amount, paid from when it suffices. The real one
// saves it, regenerates it and opens the refill offer when it does not suffice.
class EnergyContainer : public engine::Component {
public:
    bool UseEnergy(int cost) {
        if (cost < 0 || energy < cost) return false;
        energy -= cost;
        return true;
    }

    int energy = 100;
};

}  // namespace Kestrune
