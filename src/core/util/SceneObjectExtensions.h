#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // Active in the scene: its own flag and every parent's. A missing object is not active.
    static bool GetActive(const engine::GameObject* target);
};

}  // namespace Kestrune
