#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine::i18n {

struct Language {
    std::string_view name;      // as the game names it, e.g. "Chinese (Simplified)"
    std::string_view code;      // language code, e.g. "zh-CN"
    std::string_view fileStem;  // term table assets/i18n/<fileStem>.json
};

// The languages the game ships terms for.
// clang-format off
inline constexpr std::array<Language, 12> LANGUAGES{{
    // name                    code     file
    {"English",               "en",    "english"},
    {"French",                "fr",    "french"},
    {"German",                "de",    "german"},
    {"Italian",               "it",    "italian"},
    {"Japanese",              "ja",    "japanese"},
    {"Korean",                "ko",    "korean"},
    {"Portuguese",            "pt",    "portuguese"},
    {"Chinese (Simplified)",  "zh-CN", "chinese"},
    {"Spanish",               "es",    "spanish"},
    {"Russian",               "ru",    "russian"},
    {"Polish",                "pl",    "polish"},
    {"Swedish",               "sv",    "swedish"},
}};
// clang-format on

inline constexpr const Language& ENGLISH = LANGUAGES[0];

std::optional<Language> FindLanguageByName(std::string_view name);
// Exact code first ("zh-CN"), then the primary subtag of a device code ("en-US", "pt_BR").
std::optional<Language> FindLanguageByCode(std::string_view code);

}  // namespace engine::i18n
