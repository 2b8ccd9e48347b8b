/*
 * Sets layers and render queues on an object, optionally with its descendants, and reads a queue
 * back. Layers spread by recursion through the transforms, while queues go through the renderers
 * the engine finds below the object.
 */
#include "core/util/SceneObjectExtension.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace Kestrune {

namespace {
void SetRenderQueue(engine::Renderer& renderer, int renderValue) {
    // The reference matters: a copy would leave the renderer's own materials unchanged.
    for (auto& material : renderer.materials) material.renderQueue = renderValue;
}
}  // namespace

void SceneObjectExtension::SetLayer(engine::GameObject& parent, int layer, bool includeChildren) {
    parent.SetLayer(layer);
    if (!includeChildren) return;
    // Passes true on, so the layer reaches every depth and not just the direct children.
    for (engine::Transform* child : parent.transform.Children()) SetLayer(child->Owner(), layer, true);
}

void SceneObjectExtension::ChangeRenderQueue(engine::GameObject& parent, int renderValue,
                                             bool includeChildren) {
    if (auto* renderer = parent.GetComponent<engine::Renderer>()) SetRenderQueue(*renderer, renderValue);
    if (!includeChildren) return;
    for (engine::Renderer* renderer : parent.GetComponentsInChildren<engine::Renderer>())
        SetRenderQueue(*renderer, renderValue);
}

int SceneObjectExtension::GetRenderQueue(const engine::GameObject& parent) {
    const auto* renderer = parent.GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("The object doesn't have a Renderer");
        return NO_RENDERER_QUEUE;
    }
    // Guards front(), which is undefined on an empty list; no warning here, since a renderer
    // exists.
    if (renderer->materials.empty()) return engine::Material::DEFAULT_RENDER_QUEUE;
    return renderer->materials.front().renderQueue;
}

}  // namespace Kestrune
