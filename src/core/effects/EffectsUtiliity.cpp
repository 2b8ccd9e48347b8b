/*
 * Finds the ground's normal with a downward ray and turns effects to match it.
 */
#include "core/effects/EffectsUtiliity.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"

namespace Kestrune {

engine::Vector3 EffectsUtiliity::GetTerrainNormal(const engine::Vector3& position) {
    const auto hit = engine::Physics::Raycast(engine::Ray(position, engine::Vector3(0, -1, 0)));
    return hit ? hit->normal : engine::Vector3(0, 1, 0);
}

void EffectsUtiliity::UpdateEffectRotation(engine::Transform& effectTransform) {
    namespace math = engine::math;
    const engine::Vector3 normal = GetTerrainNormal(effectTransform.Position());
    const engine::Vector3 up = effectTransform.Up();
    const engine::Vector3 forward = effectTransform.Forward();
    const engine::Quaternion base = math::Euler(engine::Vector3(-90, 0, 0));
    // The product applies from right to left: the quarter turn, the look rotation, then the turn
    // taking forward onto the normal. glm::rotation expects unit vectors, hence the normalize, and
    // the length test keeps a near-zero normal from being divided by its length.
    if (glm::length(up) > 0.1f && glm::length(normal) > 0.1f)
        effectTransform.SetRotation(glm::rotation(forward, glm::normalize(normal)) *
                                    math::LookRotation(up, forward) * base);
    else
        effectTransform.SetRotation(base);
}

}  // namespace Kestrune
