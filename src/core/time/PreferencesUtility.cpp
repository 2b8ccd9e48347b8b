/*
 * Keeps date-times as text in the second store and passes arrays through ArrayPrefs. Lengths of
 * time become end times on the game clock before they are saved, and are parsed back on reading.
 * The array getters hand a too short array to ResizePrefArray, which builds the new one and writes
 * it back. ClearPreferences wipes both stores and then runs the steps given to SetResetSteps, so
 * those must be registered beforehand.
 */
#include "core/time/PreferencesUtility.h"

#include <algorithm>

#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

namespace {
struct ResetSteps {
    std::function<void()> clearCachedWolves;
    std::function<void()> reloadInit;
};
// Built on first use, so registering the steps does not depend on the order in which source files
// initialise their statics.
ResetSteps& Steps() {
    static ResetSteps steps;
    return steps;
}

// Fills the new array with defaults, then copies the old values over its front: {4, 7} with
// default 0 gives {4, 7, 0, 0} for size 4 and {4} for size 1. A negative size counts as 0.
template <class T, class D>
std::vector<T> Resized(std::span<const T> oldArray, const D& defaultValue, int newSize) {
    std::vector<T> array(static_cast<std::size_t>(std::max(newSize, 0)), T(defaultValue));
    std::copy_n(oldArray.begin(), std::min(oldArray.size(), array.size()), array.begin());
    return array;
}
}  // namespace

// The first write wins: calling again does not move the saved end time, so a restart needs
// ClearDateTimePref first.
bool PreferencesUtility::SaveDateTime(std::string_view key, int length, TimeUnit timeUnit) {
    if (platform::Prefs::Second().HasKey(key)) return false;
    platform::Prefs::Second().SetString(key, GenerateDateTimeFromNow(length, timeUnit).ToText());
    return true;
}

bool PreferencesUtility::SaveDateTime(std::string_view key, const platform::DateTime& dateTime) {
    if (platform::Prefs::Second().HasKey(key)) return false;
    platform::Prefs::Second().SetString(key, dateTime.ToText());
    return true;
}

std::optional<platform::DateTime> PreferencesUtility::GetDateTime(std::string_view key) {
    platform::SecondStore& store = platform::Prefs::Second();
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    auto date = platform::DateTime::Parse(text);
    // The unreadable text stays stored, so SaveDateTime keeps refusing this key until it is
    // cleared.
    if (!date) engine::Log::Error("Saved date " + std::string(key) + " is not a date: \"" + text + "\"");
    return date;
}

void PreferencesUtility::ClearDateTimePref(std::string_view key) {
    if (platform::Prefs::Second().HasKey(key)) platform::Prefs::Second().DeleteKey(key);
}

platform::DateTime PreferencesUtility::GenerateDateTimeFromNow(int length, TimeUnit timeUnit) {
    const platform::DateTime now = TimeProvider::Now();
    switch (timeUnit) {
        case TimeUnit::seconds:
            return now.AddSeconds(length);
        case TimeUnit::minutes:
            return now.AddMinutes(length);
        case TimeUnit::hours:
            return now.AddHours(length);
        case TimeUnit::days:
            return now.AddDays(length);
    }
    // Reached only when the unit matches none of the cases; the caller then gets the present
    // moment with nothing added.
    engine::Log::Error("no such case for time unit! Fail!");
    return now;
}

bool PreferencesUtility::GetBool(std::string_view key) {
    platform::SecondStore& store = platform::Prefs::Second();
    return store.HasKey(key) && store.GetBool(key);
}

std::vector<int> PreferencesUtility::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    std::vector<int> array = platform::ArrayPrefs::GetIntArray(key, defaultValue, defaultSize);
    // The cast keeps the comparison signed: against an unsigned size, a negative defaultSize would
    // turn huge and force a resize.
    if (static_cast<int>(array.size()) < defaultSize)
        return ResizePrefArray(array, key, defaultValue, defaultSize);
    return array;
}

std::vector<std::string> PreferencesUtility::GetStringArray(std::string_view key,
                                                            std::string_view defaultValue, int defaultSize) {
    std::vector<std::string> array = platform::ArrayPrefs::GetStringArray(key, defaultValue, defaultSize);
    if (static_cast<int>(array.size()) < defaultSize)
        return ResizePrefArray(array, key, defaultValue, defaultSize);
    return array;
}

std::vector<int> PreferencesUtility::ResizePrefArray(std::span<const int> oldArray, std::string_view key,
                                                     int defaultValue, int newSize) {
    std::vector<int> array = Resized(oldArray, defaultValue, newSize);
    platform::ArrayPrefs::SetIntArray(key, array);
    return array;
}

std::vector<std::string> PreferencesUtility::ResizePrefArray(std::span<const std::string> oldArray,
                                                             std::string_view key,
                                                             std::string_view defaultValue, int newSize) {
    std::vector<std::string> array = Resized(oldArray, defaultValue, newSize);
    platform::ArrayPrefs::SetStringArray(key, array);
    return array;
}

void PreferencesUtility::ClearBoolArray(std::vector<bool>& array, std::string_view key) {
    std::fill(array.begin(), array.end(), false);
    platform::ArrayPrefs::SetBoolArray(key, array);
}

void PreferencesUtility::ClearIntArray(std::vector<int>& array, std::string_view key, int value) {
    std::fill(array.begin(), array.end(), value);
    platform::ArrayPrefs::SetIntArray(key, array);
}

void PreferencesUtility::ClearPreferences() {
    platform::Prefs::Plain().DeleteAll();
    platform::Prefs::Second().DeleteAll();
    if (Steps().clearCachedWolves) Steps().clearCachedWolves();
    // Set after both stores are emptied, so that the wipe does not take the flag with it.
    platform::ArrayPrefs::SetBool("tutorialEnabled", true);
    // The reset lands on disk before the boot runs again on the empty save.
    platform::Prefs::Plain().Flush();
    if (Steps().reloadInit) Steps().reloadInit();
}

void PreferencesUtility::SetResetSteps(std::function<void()> clearCachedWolves,
                                       std::function<void()> reloadInit) {
    // Replaces both steps together; an empty function means that its step is skipped.
    Steps() = {std::move(clearCachedWolves), std::move(reloadInit)};
}

}  // namespace Kestrune
