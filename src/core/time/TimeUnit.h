#pragma once

#include <optional>

namespace Kestrune {

enum class TimeUnit { seconds = 0, minutes = 1, hours = 2, days = 3 };

// The one checked way from a saved or authored integer to a unit.
inline std::optional<TimeUnit> TimeUnitFromInt(int value) {
    if (value < 0 || value > 3) return std::nullopt;
    return static_cast<TimeUnit>(value);
}

}  // namespace Kestrune
