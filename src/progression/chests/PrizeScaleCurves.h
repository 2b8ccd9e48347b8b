#pragma once

#include <array>

#include "wolves/roster/ChestType.h"

namespace Kestrune {

// How much more the daily and battle chests give as the player rises.
class PrizeScaleCurves {
public:
    // Indexed by player level (1 to 33; index 0 is never read in play).
    static constexpr std::array<float, 34> resourceScaleFactorForPlayerLevel = {
        1.0f,                                                              // 0
        1.0f,  1.0f,  1.0f,  1.0f,  1.0f,                                  // 1-5
        1.5f,  1.5f,  1.5f,  1.5f,  1.5f,                                  // 6-10
        1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f,                          // 11-16
        2.0f,  2.0f,  2.0f,  2.0f,  2.0f,  2.0f,  2.0f, 2.0f, 2.0f, 2.0f,  // 17-26
        2.5f,  2.5f,  2.5f,  2.5f,  2.5f,  2.5f,  2.5f,                    // 27-33
    };

    static bool IsDailyOrBattleChest(ChestType type) {
        const int value = static_cast<int>(type);
        return value >= 6 && value <= 13;
    }

    // The table's factor for the daily and battle chests, 1 for every other kind. A level outside the
    // table is held to its ends.
    static float GetResourceScaleFactor(ChestType type, int playerLevel);
    static float GetAbilityCardScaleFactor(ChestType, int) { return 1.0f; }
};

}  // namespace Kestrune
