#pragma once

#include "engine/Math.h"

namespace Kestrune {

// One finger as the look-at camera reads it, fed by the input layer each frame.
struct CameraTouch {
    enum class Phase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    engine::Vector2 position{0, 0};
    Phase phase = Phase::Began;
};

}  // namespace Kestrune
