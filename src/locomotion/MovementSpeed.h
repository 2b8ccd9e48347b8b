#pragma once

#include <optional>

namespace Kestrune {

// The two top speeds of a walking body.
enum class MovementSpeed {
    Walk = 0,
    Run = 1,
};

constexpr std::optional<MovementSpeed> MovementSpeedFromInt(int value) {
    if (value < static_cast<int>(MovementSpeed::Walk) || value > static_cast<int>(MovementSpeed::Run))
        return std::nullopt;
    return static_cast<MovementSpeed>(value);
}

}  // namespace Kestrune
