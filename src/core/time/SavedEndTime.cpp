/*
 * Compares a restored end time with the game clock's present plus a limit, and passes an end
 * within that limit through unchanged. The hours overload only converts its limit and hands over,
 * so both share one comparison and one warning.
 */
#include "core/time/SavedEndTime.h"

#include <cstdio>
#include <string>

#include "core/time/TimeProvider.h"
#include "engine/Log.h"

namespace Kestrune {

namespace {
std::string Hours(std::chrono::microseconds span) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::chrono::duration<double, std::ratio<3600>>(span).count());
    return text;
}
}  // namespace

platform::DateTime SavedEndTime::HeldToLongest(std::string_view what, const platform::DateTime& end,
                                               std::chrono::microseconds longest) {
    const platform::DateTime latest = TimeProvider::Now().AddMicroseconds(longest.count());
    // With now 12:00 and a limit of 4 h, 15:00 and 16:00 come back as they are, as does an end
    // already past; 18:00 becomes 16:00.
    if (end <= latest) return end;
    engine::Log::Warning("Saved " + std::string(what) + " " + end.ToText() + " is more than " +
                         Hours(longest) + " h ahead; held to " + latest.ToText());
    return latest;
}

platform::DateTime SavedEndTime::HeldToLongestHours(std::string_view what, const platform::DateTime& end,
                                                    double longestHours) {
    return HeldToLongest(what, end,
                         std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::duration<double, std::ratio<3600>>(longestHours)));
}

}  // namespace Kestrune
