#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Kestrune {

// The remote switches: waits for the outside services, registers its one default, fetches and
// activates the published values and then marks the configuration ready. Reads do not wait: before
// that, or on a device whose services never came up, every key reads its default (false or 0).
class FirebaseRemoteConfig : public engine::Component {
public:
    static constexpr const char* ADS_ENABLED_KEY = "AdMobEnabled_bool";
    static inline bool configReady = false;

    std::map<std::string, std::string, std::less<>> defaultConfigs;

    void OnBegin() override;
    void GetRemoteConfig();

    static bool GetBool(std::string_view configName);
    // Truncated to 32 bits, as the service's 64-bit value is read.
    static int GetInt(std::string_view configName);
    // None when the key has neither a published value nor a default, so an absent value is told from 0.
    static std::optional<int> FindInt(std::string_view configName);
    // A new run (each test starts one): not ready.
    static void Reset() { configReady = false; }

private:
    engine::Routine WaitAndFetch();
};

}  // namespace Kestrune
