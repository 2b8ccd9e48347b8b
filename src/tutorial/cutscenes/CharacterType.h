#pragma once

namespace Kestrune {

// What a cast row builds.
enum class CharacterType { WOLF = 0, PREY = 1, ANIMAL = 2 };

}  // namespace Kestrune
