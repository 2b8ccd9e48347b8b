#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Kestrune {

// An editor aid: marks its position with a small cube in the scene view. Headless there is no scene
// view; the cube is kept so tools can list where the marks are.
class DrawGizmo : public engine::Component {
public:
    static constexpr float EDGE = 0.25f;

    // The cube's centre (its object's position) and edge.
    engine::Vector3 Centre() const { return OwnerTransform().Position(); }
};

}  // namespace Kestrune
