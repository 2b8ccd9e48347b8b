#include "core/util/TransformExtensions.h"

#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/LayerMask.h"

namespace Kestrune {

engine::Ref<engine::GameObject> TransformExtensions::FindClosestObjectWithTag(
    const engine::Transform& transform, std::string_view tag) {
    engine::GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const engine::Vector3 from = transform.Position();
    for (engine::GameObject* candidate : transform.Owner().OwnerEngine().FindGameObjectsWithTag(tag)) {
        if (!candidate->ActiveInHierarchy()) continue;
        const float distance = engine::math::SqrMagnitude(candidate->transform.Position() - from);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

void TransformExtensions::SetLayer(engine::Transform* transform, int layer) {
    if (!transform) return;
    transform->Owner().SetLayer(layer);
    for (engine::Transform* child : transform->Children()) SetLayer(child, layer);
}

void TransformExtensions::SetLayer(engine::Transform* transform, std::string_view layerName) {
    if (!transform) return;
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error("There is no layer named '" + std::string(layerName) + "'");
        return;
    }
    SetLayer(transform, layer);
}

engine::Routine TransformExtensions::SetLayerDelayed(engine::Transform* transform, std::string layerName) {
    // The transform may go while the routine waits; its object's life cell tells.
    engine::Ref<engine::GameObject> object = transform ? &transform->Owner() : nullptr;
    co_await engine::WaitSeconds(0.01);
    if (object) SetLayer(&object->transform, layerName);
}

}  // namespace Kestrune
