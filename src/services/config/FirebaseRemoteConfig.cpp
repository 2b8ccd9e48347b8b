/*
 * Waits for the services to come up, then registers defaults, fetches, activates and marks the
 * configuration ready, in that order. The static readers ask the service afresh on each call and
 * need no instance.
 */
#include "services/config/FirebaseRemoteConfig.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "platform/RemoteConfig.h"
#include "services/config/FirebaseInitialize.h"

namespace Kestrune {

namespace {
std::optional<std::string> Value(std::string_view key) {
    const platform::RemoteConfig* config = engine::Service<platform::RemoteConfig>::Find();
    return config ? config->Value(key) : std::nullopt;
}
}  // namespace

void FirebaseRemoteConfig::OnBegin() {
    StartRoutine(WaitAndFetch());
}

engine::Routine FirebaseRemoteConfig::WaitAndFetch() {
    // If the services never come up, the routine stays here and nothing is fetched.
    co_await engine::WaitUntil([] { return FirebaseInitialize::initialised; });
    GetRemoteConfig();
}

void FirebaseRemoteConfig::GetRemoteConfig() {
    engine::Log::Info("Firebase remote config start");
    defaultConfigs[ADS_ENABLED_KEY] = "false";
    platform::RemoteConfig* config = engine::Service<platform::RemoteConfig>::Get();
    // Without a service `configReady` stays false.
    if (!config) return;
    config->SetDefaults(defaultConfigs);
    // A failed fetch keeps the defaults and what was activated before; the switches are ready anyway.
    config->Fetch([](bool) {
        // Looked up again because the answer may come after the service has gone.
        if (platform::RemoteConfig* current = engine::Service<platform::RemoteConfig>::Find())
            current->Activate();
        configReady = true;
    });
}

bool FirebaseRemoteConfig::GetBool(std::string_view configName) {
    const std::optional<std::string> value = Value(configName);
    return value && platform::RemoteConfig::ToBool(*value);
}

int FirebaseRemoteConfig::GetInt(std::string_view configName) {
    return FindInt(configName).value_or(0);
}

// Gives none for an absent service, a missing key or text that is not a number; GetInt turns all
// three into 0.
std::optional<int> FirebaseRemoteConfig::FindInt(std::string_view configName) {
    const std::optional<std::string> value = Value(configName);
    if (!value) return std::nullopt;
    const std::optional<std::int64_t> number = platform::RemoteConfig::ToInt(*value);
    if (!number) return std::nullopt;
    // Keeps the low 32 bits: 4294967297 becomes 1 and 4294967295 becomes -1.
    return static_cast<int>(static_cast<std::uint32_t>(*number));
}

}  // namespace Kestrune
