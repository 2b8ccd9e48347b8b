#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrune {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The active tagged object nearest to transform (squared distance; the first found wins a tie).
    static engine::Ref<engine::GameObject> FindClosestObjectWithTag(const engine::Transform& transform,
                                                                    std::string_view tag);
    // The object and every child below it, inactive ones included. A missing transform is ignored.
    static void SetLayer(engine::Transform* transform, int layer);
    // An unknown layer name is logged and changes nothing.
    static void SetLayer(engine::Transform* transform, std::string_view layerName);
    // Not started: waits 0.01 s of game time, then sets the layer by name.
    static engine::Routine SetLayerDelayed(engine::Transform* transform, std::string layerName);
};

}  // namespace Kestrune
