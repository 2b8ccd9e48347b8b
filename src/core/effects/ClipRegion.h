#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
struct Material;
namespace ui {
class Panel;
}
}  // namespace engine

namespace Kestrune {

class CircleClipper;

// What a clipped model or sprite is cut to: the nearest circle clipper on its object or above it
// and every clipping panel on its object or above it. Shared by ClippedModel and ClippedSprite.
class ClipRegion {
public:
    static constexpr float NO_CLIP = 1000;

    // Finds the clipper and the panels and switches clipping on in the material.
    void Take(engine::GameObject& object, engine::Material& material);
    // Writes "_ClipCircle" and "_ClipCorners" as the clipper and panels stand now.
    void Apply(engine::Material& material) const;

private:
    engine::Ref<CircleClipper> clipper;
    std::vector<engine::Ref<engine::ui::Panel>> panels;
};

}  // namespace Kestrune
