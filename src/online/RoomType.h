#pragma once

#include <optional>

namespace Kestrune {

// The kinds of room; the number is part of the room-name scheme peers read.
enum class RoomType {
    MAIN = 0,
    START = 1,
    INVALID = 2,
};

constexpr std::optional<RoomType> RoomTypeFromInt(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<RoomType>(value);
}

}  // namespace Kestrune
