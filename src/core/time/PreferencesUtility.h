#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/TimeUnit.h"
#include "platform/DateTime.h"

namespace Kestrune {

// Date-times in the second store, arrays of the plain store grown to a wanted length, array clearing and
// the full reset. Keeps no state beyond the two reset steps later layers register.
class PreferencesUtility {
public:
    // Written only when the key is absent; false (and nothing written) when it exists.
    static bool SaveDateTime(std::string_view key, int length, TimeUnit timeUnit);
    static bool SaveDateTime(std::string_view key, const platform::DateTime& dateTime);
    // None when absent, or (logged) when the stored text is not a date.
    static std::optional<platform::DateTime> GetDateTime(std::string_view key);
    static void ClearDateTimePref(std::string_view key);
    static platform::DateTime GenerateDateTimeFromNow(int length, TimeUnit timeUnit);

    // The second store's bool; false when absent.
    static bool GetBool(std::string_view key);

    // An absent key gives defaultSize defaults, not written; a shorter stored array is grown and written.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);
    static std::vector<int> ResizePrefArray(std::span<const int> oldArray, std::string_view key,
                                            int defaultValue, int newSize);
    static std::vector<std::string> ResizePrefArray(std::span<const std::string> oldArray,
                                                    std::string_view key, std::string_view defaultValue,
                                                    int newSize);

    static void ClearBoolArray(std::vector<bool>& array, std::string_view key);
    static void ClearIntArray(std::vector<int>& array, std::string_view key, int value);

    // The full reset: empties both stores, clears the cached wolves, sets "tutorialEnabled", syncs the save
    // and reloads "Init".
    static void ClearPreferences();
    // The reset's steps owned by later layers: the owned-wolf cache and the direct load of "Init".
    static void SetResetSteps(std::function<void()> clearCachedWolves, std::function<void()> reloadInit);
};

}  // namespace Kestrune
