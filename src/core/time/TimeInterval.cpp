/*
 * Turns a unit into its plural word, whatever the count.
 */
#include "core/time/TimeInterval.h"

namespace Kestrune {

std::string_view TimeInterval::UnitString() const {
    switch (Unit) {
        case TimeUnit::seconds:
            return "seconds";
        case TimeUnit::minutes:
            return "minutes";
        case TimeUnit::hours:
            return "hours";
        case TimeUnit::days:
            return "days";
    }
    // Reached only by a value outside the enumerators, since the switch returns for all four.
    return "";
}

}  // namespace Kestrune
