#pragma once

#include <cmath>
#include <optional>

#include "engine/physics/Ray.h"

namespace engine {

// An infinite plane: points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& n, const Vector3& point)
        : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}

    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }

    // Distance along the ray to the plane; none when the ray is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const {
        const float denom = glm::dot(normal, ray.direction);
        if (std::fabs(denom) < 1e-7f) return std::nullopt;
        const float enter = -GetDistanceToPoint(ray.origin) / denom;
        if (enter < 0) return std::nullopt;
        return enter;
    }
};

}  // namespace engine
