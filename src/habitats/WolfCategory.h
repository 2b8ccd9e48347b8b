#pragma once

#include <optional>

namespace Kestrune {

// The shop's pages.
enum class WolfCategory { POPULAR = 0, COMMON = 1, ENDANGERED = 2, MIGHTY = 3, RARE = 4, HERO = 5 };

constexpr std::optional<WolfCategory> ToWolfCategory(int value) {
    if (value < 0 || value > static_cast<int>(WolfCategory::HERO)) return std::nullopt;
    return static_cast<WolfCategory>(value);
}

}  // namespace Kestrune
