#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

// Layers and render queues of object trees.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    static constexpr int NO_RENDERER_QUEUE = 3000;

    // With includeChildren every object below takes the layer too, inactive ones included.
    static void SetLayer(engine::GameObject& parent, int layer, bool includeChildren);
    // Every material of the object's renderer; with includeChildren, of every renderer in its active subtree.
    static void ChangeRenderQueue(engine::GameObject& parent, int renderValue, bool includeChildren);
    // The queue of the renderer's first material; without one, warns and gives 3000.
    static int GetRenderQueue(const engine::GameObject& parent);
};

}  // namespace Kestrune
