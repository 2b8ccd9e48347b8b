/*
 * Finds entries of the LANGUAGES table by name or code with linear scans, so the earliest match in
 * table order wins.
 */
#include "engine/i18n/Languages.h"

#include <algorithm>
#include <cctype>

namespace engine::i18n {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
std::string_view PrimarySubtag(std::string_view code) {
    // Without a separator the find gives npos and the whole code is returned.
    return code.substr(0, code.find_first_of("-_"));
}
}  // namespace

std::optional<Language> FindLanguageByName(std::string_view name) {
    for (const auto& language : LANGUAGES)
        if (language.name == name) return language;
    return std::nullopt;
}

std::optional<Language> FindLanguageByCode(std::string_view code) {
    if (code.empty()) return std::nullopt;
    for (const auto& language : LANGUAGES)
        if (EqualsIgnoreCase(language.code, code)) return language;
    // "pt_BR" has no exact entry, is cut to "pt" and gives Portuguese; "zh-TW" gives the "zh-CN"
    // entry.
    for (const auto& language : LANGUAGES)
        if (EqualsIgnoreCase(PrimarySubtag(language.code), PrimarySubtag(code))) return language;
    return std::nullopt;
}

}  // namespace engine::i18n
