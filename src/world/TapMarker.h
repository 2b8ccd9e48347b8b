#pragma once

#include <string_view>

#include "engine/Math.h"

namespace Kestrune {

// Where a tap sent the wolf: a short-lived marker aligned to the ground and the forward button sound,
// once per click (`canPlayTapSound` clears when it plays).
class TapMarker {
public:
    static constexpr double LIFETIME = 1.0;

    TapMarker() = delete;
    static void Drop(std::string_view effect, const engine::Vector3& at, bool& canPlayTapSound);
};

}  // namespace Kestrune
