#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The water under a water object's box: as wide and deep as the box, reaching 100 units down from the
// box's centre height, which is the surface splashes sit on.
struct WaterBox {
    static constexpr float DEPTH = 100;

    engine::Vector3 center{0, 0, 0};
    engine::Vector3 size{0, 0, 0};

    // From the object's box collider; none without one.
    static bool FromObject(const engine::GameObject& object, WaterBox& box);
    float Top() const { return center.y + 0.5f * size.y; }
    bool Contains(const engine::Vector3& point) const;
};

}  // namespace Kestrune
