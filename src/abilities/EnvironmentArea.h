/*
 * Names the areas and converts them from numbers and to and from text, with both conversions from
 * outside input returning none for an unknown value. The text side goes through the entries table,
 * so the enum and that table must change together.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/util/EnumUtility.h"

namespace Kestrune {

// The player's home and the ten territories of the world. The names are used as text: saved keys and
// scene nodes carry them.
enum class EnvironmentArea {
    // The values run from 0 to 10 without gaps; EnvironmentAreaFromInt depends on it, as it tests
    // just the two ends.
    Home = 0,
    Bulls = 1,
    GrisBear = 2,
    Doomshroud = 3,
    Rhino = 4,
    Jaguar = 5,
    PolarBear = 6,
    Crocodile = 7,
    Elephant = 8,
    ArcticWolf = 9,
    Tiger = 10,
};

template <>
struct EnumEntries<EnvironmentArea> {
    static constexpr std::array<std::pair<EnvironmentArea, std::string_view>, 11> entries = {{
        {EnvironmentArea::Home, "Home"},
        {EnvironmentArea::Bulls, "Bulls"},
        {EnvironmentArea::GrisBear, "GrisBear"},
        {EnvironmentArea::Doomshroud, "Doomshroud"},
        {EnvironmentArea::Rhino, "Rhino"},
        {EnvironmentArea::Jaguar, "Jaguar"},
        {EnvironmentArea::PolarBear, "PolarBear"},
        {EnvironmentArea::Crocodile, "Crocodile"},
        {EnvironmentArea::Elephant, "Elephant"},
        {EnvironmentArea::ArcticWolf, "ArcticWolf"},
        {EnvironmentArea::Tiger, "Tiger"},
    }};
};

// Tiger must stay the highest value: 10 gives Tiger, while 11 and -1 give none.
constexpr std::optional<EnvironmentArea> EnvironmentAreaFromInt(int value) {
    if (value < static_cast<int>(EnvironmentArea::Home) || value > static_cast<int>(EnvironmentArea::Tiger))
        return std::nullopt;
    return static_cast<EnvironmentArea>(value);
}

// The match is exact and case-sensitive, so "Bulls" is found but "bulls" is not.
constexpr std::optional<EnvironmentArea> EnvironmentAreaFromName(std::string_view name) {
    for (const auto& [area, areaName] : EnumEntries<EnvironmentArea>::entries)
        if (areaName == name) return area;
    return std::nullopt;
}

constexpr std::string_view EnvironmentAreaName(EnvironmentArea area) {
    return EnumUtility::GetEnumName(area);
}

}  // namespace Kestrune
