#pragma once

#include "engine/Math.h"

namespace engine {

// The jump link an agent stands at: where it leaves the mesh and where it lands.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos{0, 0, 0};
    Vector3 endPos{0, 0, 0};
    int area = 0;
};

}  // namespace engine
