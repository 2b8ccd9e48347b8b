/*
 * Derives a water volume from an object's collider and tests points against it, with the faces
 * counted as inside.
 */
#include "world/WaterBox.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrune {

bool WaterBox::FromObject(const engine::GameObject& object, WaterBox& box) {
    const auto* collider = object.GetComponent<engine::BoxCollider>();
    if (!collider) return false;
    const engine::Vector3 position = object.transform.Position();
    const engine::Vector3 scale = object.transform.LossyScale();
    const engine::Vector3 extent = collider->Size() * scale;
    // A mirrored object has a negative scale; without abs its size would be negative and Contains
    // would fail for every point.
    box.size = {std::abs(extent.x), DEPTH, std::abs(extent.z)};
    // An object at height 3 gives a centre of -47, hence a top of 3 and a bottom of -97.
    box.center = {position.x, position.y - 0.5f * DEPTH, position.z};
    return true;
}

bool WaterBox::Contains(const engine::Vector3& point) const {
    const engine::Vector3 offset = glm::abs(point - center);
    return offset.x <= 0.5f * size.x && offset.y <= 0.5f * size.y && offset.z <= 0.5f * size.z;
}

}  // namespace Kestrune
