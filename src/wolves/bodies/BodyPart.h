#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Kestrune {

// One switchable part of a body template (horns, wings, the body mesh itself).
class BodyPart : public engine::Component {
public:
    // The material goes into the first slot of the part's renderer; the extra renderers wear the same
    // list. Then the part shows.
    void Enable(const engine::Material& material);
    void Disable();

    // Further meshes that wear the part's materials (editor data).
    std::vector<engine::Ref<engine::Renderer>> extraRenderers;

private:
    engine::Renderer* OwnRenderer();

    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace Kestrune
