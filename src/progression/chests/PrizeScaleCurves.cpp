/*
 * Looks up the resource multiplier of a chest, for example 1.5 at level 7, clamping the level
 * first so that level 40 reads index 33.
 */
#include "progression/chests/PrizeScaleCurves.h"

#include <algorithm>

namespace Kestrune {

float PrizeScaleCurves::GetResourceScaleFactor(ChestType type, int playerLevel) {
    if (!IsDailyOrBattleChest(type)) return 1.0f;
    const int last = static_cast<int>(resourceScaleFactorForPlayerLevel.size()) - 1;
    return resourceScaleFactorForPlayerLevel[static_cast<std::size_t>(std::clamp(playerLevel, 0, last))];
}

}  // namespace Kestrune
