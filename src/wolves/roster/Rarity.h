#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

enum class Rarity { Common = 0, Endangered = 1, Mighty = 2, Rare = 3, Hero = 4 };

// The one way from a stored or passed integer to a rarity; none for a value outside the enum.
constexpr std::optional<Rarity> ToRarity(int value) {
    if (value < 0 || value > static_cast<int>(Rarity::Hero)) return std::nullopt;
    return static_cast<Rarity>(value);
}

// The rarity's name, which is also its term.
constexpr std::string_view RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Endangered:
            return "Endangered";
        case Rarity::Mighty:
            return "Mighty";
        case Rarity::Rare:
            return "Rare";
        case Rarity::Hero:
            return "Hero";
    }
    return "Common";
}

}  // namespace Kestrune
