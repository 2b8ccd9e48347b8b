#include "engine/Prefabs.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::map<std::string, Prefabs::Builder, std::less<>>& Registry() {
    static std::map<std::string, Prefabs::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Prefabs::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

GameObject* Prefabs::Instantiate(std::string_view name, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("The prefab '" + std::string(name) + "' you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    GameObject* root = it->second(parent);
    engine.EndBatch();
    return root;
}

}  // namespace engine
