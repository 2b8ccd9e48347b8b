/*
 * Names the chest resources and converts them from numbers and to and from text. Both conversions
 * into the enum give an empty optional for input they don't know.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

// The resources a chest can give.
enum class ResourceType : int {
    GOLD = 0,
    GEMS = 1,
    MEAT = 2,
    BREEDING_ORB = 3,
    EVOLVE_ORB = 4,
    LOYALTY_POINTS = 5
};

constexpr std::optional<ResourceType> ToResourceType(int value) {
    // Relies on the values running from 0 without gaps and on LOYALTY_POINTS being last: 5
    // converts, 6 and -1 don't.
    if (value < 0 || value > static_cast<int>(ResourceType::LOYALTY_POINTS)) return std::nullopt;
    return static_cast<ResourceType>(value);
}

constexpr std::string_view ResourceTypeName(ResourceType type) {
    switch (type) {
        case ResourceType::GOLD:
            return "GOLD";
        case ResourceType::GEMS:
            return "GEMS";
        case ResourceType::MEAT:
            return "MEAT";
        case ResourceType::BREEDING_ORB:
            return "BREEDING_ORB";
        case ResourceType::EVOLVE_ORB:
            return "EVOLVE_ORB";
        case ResourceType::LOYALTY_POINTS:
            return "LOYALTY_POINTS";
    }
    // Reached only by a value cast from outside the enum.
    return "GOLD";
}

// Searches through ResourceTypeName, so the spellings live in one place. The match is exact:
// "gold" finds nothing.
constexpr std::optional<ResourceType> ResourceTypeFromName(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(ResourceType::LOYALTY_POINTS); ++i) {
        if (ResourceTypeName(static_cast<ResourceType>(i)) == name) return static_cast<ResourceType>(i);
    }
    return std::nullopt;
}

}  // namespace Kestrune
