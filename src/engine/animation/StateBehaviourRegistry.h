#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// Behaviour classes by the name controller assets use for them. An animator makes its own
// instance of every behaviour its controller's states name when it takes the controller.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    using Factories = std::map<std::string, Factory, std::less<>>;

    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    static bool Has(std::string_view name);
    // Null for an unregistered name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);

    // True the first time a controller's state names an unregistered behaviour, so each is reported
    // once; putting registrations back forgets what was reported.
    static bool FirstReportOfMissing(std::string_view controller, std::string_view behaviour);

    // Every registration, and putting them back, so a test or tool leaves the registry as it found it.
    static Factories Snapshot();
    static void Restore(Factories factories);
};

}  // namespace engine
