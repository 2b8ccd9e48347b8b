#pragma once

#include <optional>

namespace Kestrune {

// Fighting animals and the enemy wolves of the world.
enum class AnimalType {
    Null = 0,
    Bull = 1,
    GrisslyBear = 2,
    Rhino = 3,
    Jaguar = 4,
    PolarBear = 5,
    Crocodile = 6,
    Elephant = 7,
    Tiger = 8,
    DoomshroudWolf = 9,
    ArcticWolf = 10,
};

constexpr std::optional<AnimalType> ToAnimalType(int value) {
    if (value < 0 || value > static_cast<int>(AnimalType::ArcticWolf)) return std::nullopt;
    return static_cast<AnimalType>(value);
}

}  // namespace Kestrune
