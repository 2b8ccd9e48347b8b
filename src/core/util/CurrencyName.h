/*
 * Numbers the currencies and converts an integer to one only when it is in range.
 */
#pragma once

#include <optional>

namespace Kestrune {

enum class CurrencyName { Gold = 0, Gems = 1, Meat = 2, BreedOrbs = 3, EvolveOrbs = 4 };

// 4 gives EvolveOrbs, while 5 and -1 give nullopt; a currency added after EvolveOrbs must replace
// it as the bound.
constexpr std::optional<CurrencyName> ToCurrencyName(int value) {
    if (value < 0 || value > static_cast<int>(CurrencyName::EvolveOrbs)) return std::nullopt;
    return static_cast<CurrencyName>(value);
}

}  // namespace Kestrune
