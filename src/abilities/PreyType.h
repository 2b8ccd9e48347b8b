#pragma once

#include <optional>

namespace Kestrune {

// The kinds of prey in the world; the numbers key the prey tables and are what peers and saves carry.
enum class PreyType {
    Null = 0,
    Rabbit = 1,
    Sheep = 2,
    Gazelle = 3,
    Giraffe = 4,
};

// The one checked way from a stored or received number to a prey kind.
constexpr std::optional<PreyType> PreyTypeFromInt(int value) {
    if (value < static_cast<int>(PreyType::Null) || value > static_cast<int>(PreyType::Giraffe)) {
        return std::nullopt;
    }
    return static_cast<PreyType>(value);
}

}  // namespace Kestrune
