#pragma once

#include <string_view>

#include "core/time/TimeUnit.h"

namespace Kestrune {

// A duration as the tables give it: a count in a unit.
class TimeInterval {
public:
    TimeInterval(double duration, TimeUnit unit) : Duration(duration), Unit(unit) {}

    // "seconds", "minutes", "hours" or "days".
    std::string_view UnitString() const;

    double Duration;
    TimeUnit Unit;
};

}  // namespace Kestrune
