#pragma once

#include <string>

#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the loyalty points bank: says in the log that the points are not built yet.
class LoyaltyPointsBank {
public:
    void GrantPoints(int pointsToAdd) {
        engine::Log::Info("LoyaltyPointsBank.GrantPoints " + std::to_string(pointsToAdd) +
                          ": the loyalty points are not built yet; nothing changes");
    }
};

}  // namespace Kestrune
