#pragma once

#include <optional>

#include "wolves/roster/WolfPrefab.h"

namespace Kestrune {

// The adult template of a kind; numerically equal to WolfAdult and WolfAdult2.
enum class WolfBreed { WOLF1 = 1, WOLF2 = 2 };

constexpr std::optional<WolfBreed> ToWolfBreed(int value) {
    if (value < static_cast<int>(WolfBreed::WOLF1) || value > static_cast<int>(WolfBreed::WOLF2))
        return std::nullopt;
    return static_cast<WolfBreed>(value);
}

constexpr WolfPrefab AdultPrefab(WolfBreed breed) {
    return breed == WolfBreed::WOLF2 ? WolfPrefab::WolfAdult2 : WolfPrefab::WolfAdult;
}

}  // namespace Kestrune
