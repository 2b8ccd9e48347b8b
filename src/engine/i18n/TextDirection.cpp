/*
 * Converts text from logical to display order with ICU's bidirectional algorithm. FixRightToLeft
 * first scans for a right-to-left character, then splits the text at newlines and passes the lines
 * one by one to ReorderLine. If ICU fails, the line is logged and kept in its logical order.
 */
#include "engine/i18n/TextDirection.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <vector>

#include "engine/Log.h"

namespace engine::i18n {

namespace {
// Lets unique_ptr release the ICU object on every return path.
struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

std::string ReorderLine(std::string_view line) {
    const icu::UnicodeString logical =
        icu::UnicodeString::fromUTF8(icu::StringPiece(line.data(), static_cast<int32_t>(line.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(logical.length(), 0, &status));
    // The first strong character sets the line's base direction; right-to-left is the default for
    // a line with none, such as one of digits.
    if (U_SUCCESS(status))
        ubidi_setPara(bidi.get(), logical.getBuffer(), logical.length(), UBIDI_DEFAULT_RTL, nullptr, &status);
    // The extra element keeps the buffer non-empty for an empty line.
    std::vector<UChar> visual(static_cast<std::size_t>(logical.length()) * 2 + 1);
    int32_t length = 0;
    if (U_SUCCESS(status))
        length = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                                      UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    if (U_FAILURE(status)) {
        Log::Error(std::string("Right-to-left fixing failed: ") + u_errorName(status));
        return std::string(line);
    }
    std::string out;
    icu::UnicodeString(visual.data(), length).toUTF8String(out);
    return out;
}
}  // namespace

bool HasRightToLeftText(std::string_view utf8) {
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // The macro advances i itself and sets c negative for a malformed sequence, which is
        // skipped.
        U8_NEXT(s, i, length, c);
        if (c < 0) continue;
        switch (u_charDirection(c)) {
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
            // The embedding, override and isolate controls count as well, even with no letter
            // beside them.
            case U_RIGHT_TO_LEFT_EMBEDDING:
            case U_RIGHT_TO_LEFT_OVERRIDE:
            case U_RIGHT_TO_LEFT_ISOLATE:
                return true;
            default:
                break;
        }
    }
    return false;
}

std::string FixRightToLeft(std::string_view utf8) {
    if (!HasRightToLeftText(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        // Splitting first lets lines differ in base direction. "a\n" is handled as "a" and an
        // empty line, so the trailing newline survives.
        out += ReorderLine(utf8.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace engine::i18n
