#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Kestrune {

// What a task of a limited-time event counts.
enum class TimedEventTaskType {
    NULL_TASK = 0,
    BATTLE = 1,
    HUNT = 2,
    BREED = 3,
    EVOLVE = 4,
};

// The members' names as the event assets spell them, in value order.
inline constexpr std::array<std::pair<TimedEventTaskType, std::string_view>, 5> TIMED_EVENT_TASK_TYPE_NAMES =
    {{
        {TimedEventTaskType::NULL_TASK, "NULL"},
        {TimedEventTaskType::BATTLE, "BATTLE"},
        {TimedEventTaskType::HUNT, "HUNT"},
        {TimedEventTaskType::BREED, "BREED"},
        {TimedEventTaskType::EVOLVE, "EVOLVE"},
    }};

// The one checked way from an asset's name to a task kind.
constexpr std::optional<TimedEventTaskType> TimedEventTaskTypeFromName(std::string_view name) {
    for (const auto& [type, typeName] : TIMED_EVENT_TASK_TYPE_NAMES)
        if (typeName == name) return type;
    return std::nullopt;
}

}  // namespace Kestrune
