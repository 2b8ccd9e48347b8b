#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Kestrune {

// The switchable parts of a wolf body; the cosmetic level-up rewards name them by number.
enum class BodyPartNames {
    Body = 0,
    Eyes = 1,
    Antlers = 2,
    Horns = 3,
    Mane = 4,
    Armour = 5,
    Scars = 6,
    Talisman = 7,
    Wings = 8,
    Fangs1 = 9,
    Fangs2 = 10,
    Fangs3 = 11,
};

inline constexpr std::array<std::string_view, 12> BODY_PART_NAMES = {
    "Body",  "Eyes",     "Antlers", "Horns",  "Mane",   "Armour",
    "Scars", "Talisman", "Wings",   "Fangs1", "Fangs2", "Fangs3",
};

constexpr std::optional<BodyPartNames> ToBodyPartNames(int value) {
    if (value < 0 || value > static_cast<int>(BodyPartNames::Fangs3)) return std::nullopt;
    return static_cast<BodyPartNames>(value);
}

constexpr std::string_view BodyPartName(BodyPartNames part) {
    return BODY_PART_NAMES[static_cast<std::size_t>(part)];
}

// None for a name that is not a part.
constexpr std::optional<BodyPartNames> BodyPartFromName(std::string_view name) {
    for (std::size_t i = 0; i < BODY_PART_NAMES.size(); ++i)
        if (BODY_PART_NAMES[i] == name) return static_cast<BodyPartNames>(i);
    return std::nullopt;
}

}  // namespace Kestrune
