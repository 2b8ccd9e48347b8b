#pragma once

#include "engine/Math.h"

namespace Kestrune {

// Where the hunt's look-at camera stands: each pair is a look-at offset and a camera position offset
// from its target. The kill pair is authored but the kill looks at the wolf instead.
struct HuntCameraSettings {
    engine::Vector3 PreyLookAtOffsetDuringHunt{0, 0, 0};
    engine::Vector3 PreyPositionOffsetDuringHunt{0, 0, 0};
    engine::Vector3 PreyLookAtOffsetDuringKill{0, 0, 0};
    engine::Vector3 PreyPositionOffsetDuringKill{0, 0, 0};
    engine::Vector3 PreyLookAtOffsetDuringEscape{0, 0, 0};
    engine::Vector3 PreyPositionOffsetDuringEscape{0, 0, 0};
    engine::Vector3 wolfLookAtOffsetDuringSuccess{0, 0, 0};
    engine::Vector3 wolfPositionOffsetDuringSuccess{0, 0, 0};
};

}  // namespace Kestrune
