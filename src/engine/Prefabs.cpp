/*
 * Keeps prefab builders in one process-wide map and runs the builder found under a name between
 * the engine's BeginBatch() and EndBatch().
 */
#include "engine/Prefabs.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
Prefabs::Registry& Registered() {
    // Created on first use, so static initialisers in other files can register in whatever order
    // they run.
    static Prefabs::Registry registry;
    return registry;
}
}  // namespace

void Prefabs::Register(std::string name, Builder builder) {
    // A name registered twice keeps the later builder.
    Registered()[std::move(name)] = std::move(builder);
}

bool Prefabs::Has(std::string_view name) {
    return Registered().find(name) != Registered().end();
}

GameObject* Prefabs::Instantiate(std::string_view name, GameObject* parent) {
    auto it = Registered().find(name);
    if (it == Registered().end()) {
        Log::Error("The prefab '" + std::string(name) + "' you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    GameObject* root = it->second(parent);
    engine.EndBatch();
    return root;
}

Prefabs::Registry Prefabs::Snapshot() {
    return Registered();
}

void Prefabs::Restore(Registry registry) {
    Registered() = std::move(registry);
}

}  // namespace engine
