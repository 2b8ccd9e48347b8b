#pragma once

#include <string>
#include <string_view>

namespace Kestrune {

// Stand-in for the localization package's current language, until the UI kit's localization lands.
class LocalizationManager {
public:
    LocalizationManager() = delete;

    static void SetLanguageAndCode(std::string_view language, std::string_view code, bool remember = true,
                                   bool force = false) {
        currentLanguage = std::string(language);
        currentLanguageCode = std::string(code);
    }
    // A term's text; until term tables exist, the term itself.
    static std::string GetTermTranslation(std::string_view term) { return std::string(term); }

    static inline std::string currentLanguage = "English";
    static inline std::string currentLanguageCode = "en";
};

}  // namespace Kestrune
