#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kestrune {

// A circle that clipped models and sprites under it are cut to; its centre is `offset` in the
// object's space.
class CircleClipper : public engine::Component {
public:
    engine::Vector2 offset{0, 0};
    float radius = 100;

    // (centre x, centre y, radius scaled by the larger of the object's x and y world scale, 0).
    engine::Vector4 WorldCircle() const;
};

}  // namespace Kestrune
