#pragma once

#include <optional>

namespace Kestrune {

enum class Rarity { Common = 0, Endangered = 1, Mighty = 2, Rare = 3, Hero = 4 };

// The one way from a stored or passed integer to a rarity; none for a value outside the enum.
constexpr std::optional<Rarity> ToRarity(int value) {
    if (value < 0 || value > static_cast<int>(Rarity::Hero)) return std::nullopt;
    return static_cast<Rarity>(value);
}

}  // namespace Kestrune
