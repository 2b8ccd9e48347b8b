#include "engine/animation/StateBehaviourRegistry.h"

#include <map>

namespace engine {

namespace {
StateBehaviourRegistry::Factories& Registered() {
    static StateBehaviourRegistry::Factories factories;
    return factories;
}
}  // namespace

void StateBehaviourRegistry::Register(std::string name, Factory factory) {
    Registered()[std::move(name)] = std::move(factory);
}

bool StateBehaviourRegistry::Has(std::string_view name) {
    return Registered().find(name) != Registered().end();
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view name) {
    const auto it = Registered().find(name);
    return it == Registered().end() ? nullptr : it->second();
}

StateBehaviourRegistry::Factories StateBehaviourRegistry::Snapshot() {
    return Registered();
}

void StateBehaviourRegistry::Restore(Factories factories) {
    Registered() = std::move(factories);
}

}  // namespace engine
