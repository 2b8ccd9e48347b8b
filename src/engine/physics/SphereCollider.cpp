/*
 * Builds the sphere's world shape from the owner's transform, using scale magnitudes so mirroring
 * cannot make the radius negative.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/GameObject.h"

namespace engine {

Collider::WorldShape SphereCollider::Shape() const {
    const Transform& t = OwnerTransform();
    const Vector3 scale = glm::abs(t.LossyScale());
    WorldShape shape;
    shape.sphere = true;
    shape.center = t.TransformPoint(Center());
    shape.rotation = t.Rotation();
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    shape.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace engine
