/*
 * Ties a ClipRegion to the first material of a renderer: OnBegin gathers the clippers, OnLateFrame
 * writes their values.
 */
#include "core/effects/ClippedModel.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Kestrune {

namespace {

// The renderer's own material, made when it has none.
engine::Material& OwnMaterial(engine::Renderer& renderer) {
    // Begin and late frame both come through here, so Apply writes to the material in which Take
    // switched clipping on.
    if (renderer.materials.empty()) renderer.materials.emplace_back();
    return renderer.materials.front();
}

}  // namespace

void ClippedModel::OnBegin() {
    // A renderer assigned beforehand is kept.
    if (!modelRenderer) modelRenderer = Owner().GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = modelRenderer.Get()) region.Take(Owner(), OwnMaterial(*renderer));
}

void ClippedModel::OnLateFrame() {
    if (engine::Renderer* renderer = modelRenderer.Get()) region.Apply(OwnMaterial(*renderer));
}

}  // namespace Kestrune
