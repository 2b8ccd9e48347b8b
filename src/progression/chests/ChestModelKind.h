/*
 * Turns model kinds into names and back, using the enum value as the index into one array of
 * names.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Kestrune {

// Which chest model a chest shows.
enum class ChestModelKind : int {
    Chest1 = 0,
    Chest_Deadman = 1,
    Chest_Premium_1 = 2,
    Chest_Premium_2 = 3,
    Chest_Premium_4 = 4,
    Chest_Skull = 5,
    Chest_Steampunk = 6,
};

inline constexpr int CHEST_MODEL_KIND_COUNT = 7;

// Must keep the order of the enum: value 4 reads the fifth entry, "Chest_Premium_4".
inline constexpr std::array<std::string_view, CHEST_MODEL_KIND_COUNT> CHEST_MODEL_NAMES{
    "Chest1",          "Chest_Deadman", "Chest_Premium_1", "Chest_Premium_2",
    "Chest_Premium_4", "Chest_Skull",   "Chest_Steampunk",
};

// A value out of range, such as 7 or -1, falls back to "Chest1".
constexpr std::string_view ChestModelKindName(ChestModelKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < CHEST_MODEL_KIND_COUNT ? CHEST_MODEL_NAMES[i] : "Chest1";
}

// The match is exact, and an unknown name gives nullopt, not a fallback.
constexpr std::optional<ChestModelKind> ChestModelKindFromName(std::string_view name) {
    for (int i = 0; i < CHEST_MODEL_KIND_COUNT; ++i) {
        if (CHEST_MODEL_NAMES[i] == name) return static_cast<ChestModelKind>(i);
    }
    return std::nullopt;
}

}  // namespace Kestrune
