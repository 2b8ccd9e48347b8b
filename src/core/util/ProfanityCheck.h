#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class BadWordFilter;
}

namespace Kestrune {

// The one test every player-written text passes before it reaches other players or a saved name.
// Entries are lower case; texts are lower-cased with the root locale (the same on every device) and
// matched as Unicode text anywhere inside, without word boundaries.
class ProfanityCheck {
public:
    ProfanityCheck() = delete;

    // clang-format off

    // Strong offensive words: callers refuse and punish.
    static constexpr std::array<std::string_view, 31> heavyBadwords = {
        "fuck", "motherfucker", "cunt", "nigger", "nigga", "faggot",
        "whore", "shemale", "bitch", "rapist", "pedophile", "paedophile",
        "wetback", "cocksucker", "asshole", "dickhead", "shithead", "pussy",
        "twat", "wanker", "hitler", "kill yourself", "blowjob", "hurensohn",
        "putain", "connard", "cazzo", "kurwa", "сука", "блядь",
        "傻逼",
    };

    // Offensive words: callers refuse silently.
    static constexpr std::array<std::string_view, 84> hiddenBadwords = {
        "shit", "bullshit", "fck", "fuk", "phuck", "sh1t",
        "b1tch", "biatch", "wh0re", "skank", "bastard", "douchebag",
        "jackass", "dumbass", "dipshit", "penis", "vagina", "boobs",
        "titties", "dildo", "porn", "xxx", "nudes", "horny",
        "handjob", "orgasm", "masturbat", "ejaculat", "bollocks", "wank",
        "jerk off", "milf", "cumshot", "creampie", "gangbang", "threesome",
        "hentai", "boner", "tranny", "lesbo", "spastic", "mongoloid",
        "gook", "chinky", "raghead", "towelhead", "kike", "beaner",
        "sieg heil", "white power", "kkk", "scheiße", "scheisse", "arschloch",
        "fotze", "wichser", "salope", "enculé", "fils de pute", "vaffanculo",
        "stronzo", "puttana", "coglione", "caralho", "porra", "filho da puta",
        "hijo de puta", "gilipollas", "pendejo", "chinga", "пизд", "ебать",
        "хуйня", "мудак", "pierdol", "chuj", "jebać", "knulla",
        "kuksugare", "ちんこ", "まんこ", "개새끼", "他妈的", "操你妈",
    };

    // Refused with a mild message: 20 symbols of the basic character set, 118 other single characters
    // and 17 words. The single characters are ones the game's languages never use in ordinary text:
    // currency signs of other countries, rare typographic marks, pictographs and mathematical signs,
    // and letters of other alphabets. The common sentence marks are deliberately absent.
    static constexpr std::array<std::string_view, 155> forgivenBadwords = {
        "#", "$", "%", "&", "*", "+", "/", "<", "=", ">",
        "@", "[", "\\", "]", "^", "`", "{", "|", "}", "~",
        "¤", "₡", "₣", "₤", "₥", "₦", "₧", "₨", "₪", "₫", "₭", "₮",
        "₱", "₲", "₴", "₵", "₸", "₹", "₺", "₼", "₾", "₿", "₠", "₳",
        "•", "‣", "‱", "‴", "⁂", "⁑", "‽", "⸮", "⁋", "⁌", "⁍", "⁕",
        "⁖", "⁘", "⁙", "⁚", "⁛", "⁜", "⁝", "⁞", "☠", "☢", "☣", "☭",
        "☮", "☯", "♠", "♣", "♥", "♦", "☺", "☹", "✓", "✗", "✝", "✞",
        "✡", "✦", "✧", "⚠", "⚡", "♀", "♂", "∞", "≈", "≠", "≤", "≥",
        "∑", "∏", "√", "∫", "¬", "¦", "þ", "ð", "ě", "ů", "ő", "ű",
        "ș", "ț", "ŧ", "ħ", "ŋ", "ĸ", "ŀ", "ž", "č", "ə", "α", "β",
        "γ", "δ", "ε", "ζ", "η", "θ", "λ", "μ", "ξ", "π", "σ", "φ",
        "ψ", "ω", "א", "ב", "ג", "ד", "ا", "ب", "ก", "ข",
        "stupid", "idiot", "dumb", "loser", "noob", "n00b",
        "shut up", "stfu", "damn", "crap", "sucks", "moron",
        "jerk", "dummy", "ugly", "wtf", "dork",
    };

    struct LanguageSource {
        std::string_view language;  // the localization package's language name
        std::string_view source;    // the bad-word filter's source
    };
    static constexpr std::array<LanguageSource, 12> languageToSource = {{
        {"English", "english"},
        {"French", "french"},
        {"German", "german"},
        {"Italian", "italian"},
        {"Japanese", "japanese"},
        {"Korean", "korean"},
        {"Portuguese", "portuguese"},
        {"Chinese (Simplified)", "chinese"},
        {"Spanish", "spanish"},
        {"Russian", "russian"},
        {"Polish", "polish"},
        {"Swedish", "swedish"},
    }};

    // clang-format on

    static constexpr std::string_view GLOBAL_SOURCE = "_global";
    static constexpr std::string_view FALLBACK_SOURCE = "english";

    // True means the text is refused.
    static bool CheckForProfanityHeavy(std::string_view text);
    static bool CheckForProfanityHidden(std::string_view text);
    static bool CheckForProfanityForgiven(std::string_view text);
    // Heavy, then forgiven, then hidden; true at the first hit.
    static bool CheckForProfanityAll(std::string_view text);
    // Every run of whitespace, leading and trailing runs too, becomes one blank.
    static std::string ReplaceWhitespace(std::string_view text);

    // The filter sources the hidden test asks for under a language name: "_global", "english" and the
    // language's own source when it has one other than "english".
    static std::vector<std::string> SourcesForLanguage(std::string_view language);
    // Every source the filter must hold: "_global" and the twelve language sources.
    static std::vector<std::string> FilterSources();

    // Wiring done once at start-up. Without a filter the hidden test checks only its own list.
    static void SetBadWordFilter(std::shared_ptr<const platform::BadWordFilter> filter);
    // Loads the word-list filter from `<assetsDirectory>/badwords` and uses it; false when a list was
    // missing or malformed (each is logged by name; the lists that did load are used).
    static bool UseWordListFilter(const std::string& assetsDirectory);
    // Where the current language name comes from (the localization package). Without one the
    // language counts as missing from the table.
    static void SetCurrentLanguageProvider(std::function<std::string()> provider);
};

}  // namespace Kestrune
