#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the device answers when asked whether the outside services can run.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3
};
std::string_view DependencyStatusName(DependencyStatus status);

// Remote configuration (Service Locator: engine::Service<RemoteConfig>): local defaults, a fetch of the
// published values, and their activation. Values are kept as text, as the service publishes them; a
// key with neither a published value nor a default reads as absent.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    // `answered` runs on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answered) = 0;
    virtual void SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) = 0;
    // `done` runs on the main thread with whether the fetch got the published values.
    virtual void Fetch(std::function<void(bool)> done) = 0;
    // Makes the values of the last good fetch current.
    virtual void Activate() = 0;
    // The current value: activated, else the default, else none.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;

    // The service's readings of a value: "true", "1", "yes", "on" (any case) are true; a whole number,
    // 64-bit, else none.
    static bool ToBool(const std::string& text);
    static std::optional<std::int64_t> ToInt(const std::string& text);
};

}  // namespace platform
