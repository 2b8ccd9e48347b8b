#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kestrune {

// Stand-in for the navigation agent of a walking body: where it was last put.
class NavMeshAgent : public engine::Component {
public:
    void Warp(const engine::Vector3& position) {
        nextPosition = position;
        ++warps;
    }

    engine::Vector3 nextPosition{0, 0, 0};
    int warps = 0;
};

}  // namespace Kestrune
