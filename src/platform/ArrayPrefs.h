#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Booleans and arrays on top of the plain store (Prefs::Plain()). The encodings are saved data and are
// described in docs/SAVE_FORMAT.md. Writes return true when stored; reads of corrupt or mistyped values
// log an error and give an empty array.
class ArrayPrefs {
public:
    static bool SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue);

    static bool SetIntArray(std::string_view key, std::span<const int> values);
    static std::vector<int> GetIntArray(std::string_view key);
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    // Element lengths are counted in UTF-16 code units and must stay below 256.
    static bool SetStringArray(std::string_view key, std::span<const std::string> values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);
};

}  // namespace platform
