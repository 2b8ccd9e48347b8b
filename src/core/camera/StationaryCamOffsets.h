#pragma once

#include "engine/Math.h"

namespace Kestrune {

// The two offsets of a look-at camera, authored in the hunt and battle settings.
struct StationaryCamOffsets {
    engine::Vector3 lookAtOffset{0, 0, 0};
    engine::Vector3 positionOffset{0, 0, 0};
};

}  // namespace Kestrune
