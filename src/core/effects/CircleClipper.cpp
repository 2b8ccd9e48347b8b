/*
 * Computes the clip circle in world space from the object's transform.
 */
#include "core/effects/CircleClipper.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Kestrune {

engine::Vector4 CircleClipper::WorldCircle() const {
    const engine::Transform& t = OwnerTransform();
    const engine::Vector3 centre = t.TransformPoint({offset.x, offset.y, 0});
    const engine::Vector3 scale = t.LossyScale();
    // With radius 100 and a world scale of (2, -3) the result is 300; fabs keeps a mirrored
    // object's radius positive.
    return {centre.x, centre.y, radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0};
}

}  // namespace Kestrune
