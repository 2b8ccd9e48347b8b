#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Kestrune {

// The ability kinds. A member's name is also the ability's icon name and its card-count key.
enum class Abilities {
    ClawAttack = 0,
    FrostBreath = 1,
    FireBreath = 2,
    FireRay = 3,
    ThunderRay = 4,
    RockAttack = 5,
    IceCrystalBlast = 6,
    BlueFire = 7,
    EarthBlast = 8,
    ThunderBlast = 9,
    VolcanoBlast = 10,
    ArrowAttack = 11,
    FlamingRain = 12,
    LeaderHowl = 13,
    Heal = 14,
    Shield = 15,
    Poison = 16,
};

inline constexpr int ABILITY_KIND_COUNT = 17;

// Member names in declaration order, indexed by value.
inline constexpr std::array<std::string_view, ABILITY_KIND_COUNT> ABILITY_NAMES{
    "ClawAttack",      "FrostBreath", "FireBreath", "FireRay",      "ThunderRay",   "RockAttack",
    "IceCrystalBlast", "BlueFire",    "EarthBlast", "ThunderBlast", "VolcanoBlast", "ArrowAttack",
    "FlamingRain",     "LeaderHowl",  "Heal",       "Shield",       "Poison",
};

// The one way from a saved integer to an ability kind; none for a value outside the enum.
constexpr std::optional<Abilities> ToAbilities(int value) {
    if (value < 0 || value >= ABILITY_KIND_COUNT) return std::nullopt;
    return static_cast<Abilities>(value);
}

constexpr int ToInt(Abilities ability) {
    return static_cast<int>(ability);
}

// The member's name ("ClawAttack"); "Unknown" for a value outside the enum.
constexpr std::string_view AbilityName(Abilities ability) {
    int value = ToInt(ability);
    if (value < 0 || value >= ABILITY_KIND_COUNT) return "Unknown";
    return ABILITY_NAMES[static_cast<std::size_t>(value)];
}

}  // namespace Kestrune
