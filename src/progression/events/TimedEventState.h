#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

// Where the current event of the limited-time chain stands; saved as its number.
enum class TimedEventState {
    INACTIVE = 0,
    ACTIVE = 1,
    COMPLETED = 2,
    FAILED = 3,
};

// The one checked way from a saved number to a state.
constexpr std::optional<TimedEventState> TimedEventStateFromInt(int value) {
    if (value < static_cast<int>(TimedEventState::INACTIVE) ||
        value > static_cast<int>(TimedEventState::FAILED))
        return std::nullopt;
    return static_cast<TimedEventState>(value);
}

constexpr std::string_view TimedEventStateName(TimedEventState state) {
    switch (state) {
        case TimedEventState::INACTIVE:
            return "INACTIVE";
        case TimedEventState::ACTIVE:
            return "ACTIVE";
        case TimedEventState::COMPLETED:
            return "COMPLETED";
        case TimedEventState::FAILED:
            return "FAILED";
    }
    return "Unknown";
}

}  // namespace Kestrune
