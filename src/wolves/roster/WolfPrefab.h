/*
 * Converts a stored integer to a body template and a template to its name, rejecting numbers
 * outside the enum.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

// The three body templates; the value's name is the template's name.
enum class WolfPrefab { WolfCub = 0, WolfAdult = 1, WolfAdult2 = 2 };

constexpr std::optional<WolfPrefab> ToWolfPrefab(int value) {
    // The upper bound names the last enumerator, so a template added after WolfAdult2 must replace
    // it here: today 2 passes and 3 gives none.
    if (value < 0 || value > static_cast<int>(WolfPrefab::WolfAdult2)) return std::nullopt;
    return static_cast<WolfPrefab>(value);
}

constexpr std::string_view WolfPrefabName(WolfPrefab prefab) {
    switch (prefab) {
        case WolfPrefab::WolfCub:
            return "WolfCub";
        case WolfPrefab::WolfAdult:
            return "WolfAdult";
        case WolfPrefab::WolfAdult2:
            return "WolfAdult2";
    }
    // Reached only by a value cast from outside the enum.
    return "WolfCub";
}

}  // namespace Kestrune
