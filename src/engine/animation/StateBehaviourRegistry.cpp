/*
 * Keeps two function-local statics: the factories by behaviour name, and the controller and
 * behaviour pairs already reported as missing. Register and Restore change the first, Create calls
 * a factory from it for a new instance each time, and Snapshot copies it out.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include <map>
#include <set>

namespace engine {

namespace {
StateBehaviourRegistry::Factories& Registered() {
    static StateBehaviourRegistry::Factories factories;
    return factories;
}
std::set<std::string, std::less<>>& ReportedMissing() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}
}  // namespace

void StateBehaviourRegistry::Register(std::string name, Factory factory) {
    // Registering a name again replaces its factory.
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
    ReportedMissing().clear();
}

bool StateBehaviourRegistry::FirstReportOfMissing(std::string_view controller, std::string_view behaviour) {
    // insert yields true only for a new key, so asking is also what marks the pair as reported.
    return ReportedMissing().insert(std::string(controller) + "/" + std::string(behaviour)).second;
}

}  // namespace engine
