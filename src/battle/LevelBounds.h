#pragma once

namespace Kestrune {

// The lowest and highest level of a generated opponent, both included.
struct LevelBounds {
    constexpr LevelBounds(int min, int max) : min(min), max(max) {}
    int min;
    int max;
};

}  // namespace Kestrune
