#pragma once

#include <cstdint>
#include <string>

namespace kestrune_app {

// How far the front end's device clock has run ahead of the real one (time `away`, and scripted waits
// that run faster than real time), kept in the save directory (file "clock_lead"): the next start's
// clocks begin as far ahead, so the game's time goes on from where it was left instead of running back
// to the real time.
class ClockLead {
public:
    static constexpr const char* FILE_NAME = "clock_lead";

    // Microseconds; 0 when there is no file, and (logged) when it cannot be read.
    static std::int64_t Load(const std::string& saveDirectory);
    // Written beside and renamed, so a kill never leaves half of it; false (logged) when it failed.
    static bool Save(const std::string& saveDirectory, std::int64_t micros);
};

}  // namespace kestrune_app
