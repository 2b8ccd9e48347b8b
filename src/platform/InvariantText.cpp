/*
 * Turns UTF-8 text into one comparable form: FoldForMatching composes and lower-cases it, and
 * Lower gives the same result as UTF-8.
 */
#include "platform/InvariantText.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>

#include "engine/Log.h"

namespace platform {

icu::UnicodeString InvariantText::FoldForMatching(std::string_view utf8) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        // An e followed by U+0301 becomes the single character U+00E9, so both spellings match.
        icu::UnicodeString composed = nfc->normalize(text, status);
        if (U_SUCCESS(status)) text = composed;
    }
    if (U_FAILURE(status)) {
        // Lower-casing still works on the text as typed; only composed/decomposed pairs may differ.
        engine::Log::Warning(std::string("Text normalisation failed: ") + u_errorName(status));
    }
    text.toLower(icu::Locale::getRoot());
    return text;
}

std::string InvariantText::Lower(std::string_view utf8) {
    return ToUtf8(FoldForMatching(utf8));
}

std::string InvariantText::ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace platform
