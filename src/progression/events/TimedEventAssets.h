#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "progression/events/LimitedTimeEvent.h"

namespace Kestrune {

// The limited-time event chain, editor data in assets/timed_events.json: the events in chain order,
// each with its id, hours, points, free points, gem price, tasks and prizes.
class TimedEventAssets {
public:
    static constexpr const char* FILE_NAME = "timed_events.json";

    TimedEventAssets() = delete;

    // Reads <assetsDirectory>/timed_events.json. A missing or malformed file, or an event that could
    // never be completed (no points required), logs an error naming the file and the field, keeps the
    // chain as it was and returns false, so the start can stop.
    static bool Load(const std::filesystem::path& assetsDirectory);
    // The loaded chain, shared for the whole run; the first use without a load reads the shipped file.
    static const std::vector<std::shared_ptr<LimitedTimeEvent>>& Events();
};

}  // namespace Kestrune
