#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Templates registered by name: what an editor would author as a prefab or a resource loaded by
// name. A builder creates its object tree under the given parent (or at the root) and returns
// the root it made.
class Prefabs {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    using Registry = std::map<std::string, Builder, std::less<>>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Builds the template as one batch (every OnCreate of the tree runs after the whole tree
    // exists). A missing name logs an error and returns null.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);

    // Every registration, and putting them back, so a test or tool leaves the registry as it found it.
    static Registry Snapshot();
    static void Restore(Registry registry);
};

}  // namespace engine
