#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with its materials. Headless: nothing is drawn; the materials keep their settings.
class Renderer : public Component {
public:
    std::vector<Material> materials;
};

}  // namespace engine
