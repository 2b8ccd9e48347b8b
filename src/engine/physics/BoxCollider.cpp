/*
 * Turns the box's local centre and size into a world-space shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/GameObject.h"

namespace engine {

Collider::WorldShape BoxCollider::Shape() const {
    const Transform& t = OwnerTransform();
    WorldShape shape;
    shape.center = t.TransformPoint(Center());
    shape.rotation = t.Rotation();
    // The absolute value keeps extents non-negative under mirroring: size 2 at scale -3 gives 3.
    shape.halfExtents = 0.5f * glm::abs(size_ * t.LossyScale());
    return shape;
}

}  // namespace engine
