/*
 * Converts the text to ICU's UTF-16 string, lower-cases it there and converts back; malformed
 * bytes come out as replacement characters.
 */
#include "engine/i18n/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine::i18n {

std::string ToLowerInvariant(std::string_view utf8) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toLower(icu::Locale::getRoot());
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace engine::i18n
