#pragma once

namespace Kestrune {

// What a calendar day of the daily rewards gives; HORSE unlocks a wolf kind.
enum class DayRewardType { MEAT = 0, GEM = 1, HORSE = 2 };

}  // namespace Kestrune
