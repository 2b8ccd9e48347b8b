/*
 * Asks the remote configuration service whether its dependencies are available and, if so, sets
 * the static flag that the configuration fetch waits for.
 */
#include "services/config/FirebaseInitialize.h"

#include <string>

#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/RemoteConfig.h"

namespace Kestrune {

void FirebaseInitialize::InitializeFirebase() {
    engine::Log::Info("Initialising Firebase");
    platform::RemoteConfig* config = engine::Service<platform::RemoteConfig>::Get();
    // Captures nothing and writes only a static, so a late answer does not need the component. Any
    // status but Available leaves the flag as it was.
    const auto answered = [](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all Firebase dependencies: " +
                               std::string(platform::DependencyStatusName(status)));
            return;
        }
        engine::Log::Info("Firebase initialized!");
        initialised = true;
    };
    // A missing service takes the same error path as a failed check.
    if (!config) {
        answered(platform::DependencyStatus::UnavailableMissing);
        return;
    }
    config->CheckDependencies(answered);
}

}  // namespace Kestrune
