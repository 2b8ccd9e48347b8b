#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Kestrune {

// What a milestone prize of a limited-time event gives; there is no member 0.
enum class TimedEventPrizeType {
    WOLF = 1,
    GOLD = 2,
    FOOD = 3,
    GEMS = 4,
    BREEDING_ORBS = 5,
    EVOLVE_ORBS = 6,
    ABILITY_CARDS = 7,
};

// The members' names as the event assets spell them, in value order.
inline constexpr std::array<std::pair<TimedEventPrizeType, std::string_view>, 7>
    TIMED_EVENT_PRIZE_TYPE_NAMES = {{
        {TimedEventPrizeType::WOLF, "WOLF"},
        {TimedEventPrizeType::GOLD, "GOLD"},
        {TimedEventPrizeType::FOOD, "FOOD"},
        {TimedEventPrizeType::GEMS, "GEMS"},
        {TimedEventPrizeType::BREEDING_ORBS, "BREEDING_ORBS"},
        {TimedEventPrizeType::EVOLVE_ORBS, "EVOLVE_ORBS"},
        {TimedEventPrizeType::ABILITY_CARDS, "ABILITY_CARDS"},
    }};

// The one checked way from an asset's name to a prize kind.
constexpr std::optional<TimedEventPrizeType> TimedEventPrizeTypeFromName(std::string_view name) {
    for (const auto& [type, typeName] : TIMED_EVENT_PRIZE_TYPE_NAMES)
        if (typeName == name) return type;
    return std::nullopt;
}

// The member's name; a value outside the enum reads as its number.
inline std::string TimedEventPrizeTypeName(TimedEventPrizeType type) {
    for (const auto& [member, name] : TIMED_EVENT_PRIZE_TYPE_NAMES)
        if (member == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace Kestrune
