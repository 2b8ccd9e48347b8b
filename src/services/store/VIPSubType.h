#pragma once

#include <optional>

namespace Kestrune {

// The named VIP values; the saved tier (1 to 3) is what decides price and length, and the names do
// not match the lengths (tier 1 lasts 7 days, tier 2 30, tier 3 has no name).
enum class VIPSubType { NULL_TYPE = 0, MONTH = 1, YEAR = 2 };

}  // namespace Kestrune
