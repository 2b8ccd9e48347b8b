/*
 * Looks up a kind's name by using the enum's integer value as the index into a fixed table, so the
 * order of the names must follow the enum's values. The returned views point at string literals
 * and stay valid after the call.
 */
#pragma once

#include <string_view>

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"

namespace Kestrune {

// The kinds' names as text: creature templates are named after them, and the log says them.
class CreatureKinds {
public:
    CreatureKinds() = delete;

    static constexpr std::string_view PreyName(PreyType kind) {
        constexpr std::string_view NAMES[] = {"Null", "Rabbit", "Sheep", "Gazelle", "Giraffe"};
        const int index = static_cast<int>(kind);
        // A value off either end gives an empty view: 4 gives "Giraffe", while 5 and -1 give no
        // text.
        return index >= 0 && index < 5 ? NAMES[index] : std::string_view{};
    }

    static constexpr std::string_view AnimalName(AnimalType kind) {
        constexpr std::string_view NAMES[] = {"Null",   "Bull",           "GrisslyBear", "Rhino",
                                              "Jaguar", "PolarBear",      "Crocodile",   "Elephant",
                                              "Tiger",  "DoomshroudWolf", "ArcticWolf"};
        const int index = static_cast<int>(kind);
        return index >= 0 && index < 11 ? NAMES[index] : std::string_view{};
    }
};

}  // namespace Kestrune
