/*
 * Dresses a body part and its extra meshes in a material, and shows or hides the part.
 */
#include "wolves/bodies/BodyPart.h"

#include "engine/GameObject.h"

namespace Kestrune {

engine::Renderer* BodyPart::OwnRenderer() {
    // The renderer is kept once found; a failed lookup is repeated next time.
    if (!renderer_) renderer_ = Owner().GetComponent<engine::Renderer>();
    return renderer_.Get();
}

void BodyPart::Enable(const engine::Material& material) {
    std::vector<engine::Material> materials;
    if (engine::Renderer* renderer = OwnRenderer()) materials = renderer->materials;
    // Only slot 0 changes: {a, b} with c becomes {c, b}. Without an own renderer the extras get
    // {c}.
    if (materials.empty())
        materials.push_back(material);
    else
        materials.front() = material;
    if (engine::Renderer* renderer = OwnRenderer()) renderer->materials = materials;
    for (const auto& extra : extraRenderers)
        if (engine::Renderer* renderer = extra.Get()) renderer->materials = materials;
    Owner().SetActive(true);
}

void BodyPart::Disable() {
    Owner().SetActive(false);
}

}  // namespace Kestrune
