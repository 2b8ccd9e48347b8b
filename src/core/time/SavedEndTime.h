#pragma once

#include <chrono>
#include <string_view>

#include "platform/DateTime.h"

namespace Kestrune {

// A saved end of a wait (a drop, a day, a chest) can lie no further ahead than the wait itself: one
// further out comes from a clock that jumped back or a corrupt date, and would freeze the wait.
class SavedEndTime {
public:
    SavedEndTime() = delete;

    // `end`, or the game clock's now plus `longest` when it lies further ahead (logged, naming `what`).
    static platform::DateTime HeldToLongest(std::string_view what, const platform::DateTime& end,
                                            std::chrono::microseconds longest);
    static platform::DateTime HeldToLongestHours(std::string_view what, const platform::DateTime& end,
                                                 double longestHours);
};

}  // namespace Kestrune
