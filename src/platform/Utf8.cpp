/*
 * Decodes UTF-8 one code point at a time and builds measuring, cutting and validation on that
 * single decoder. Malformed input never stops a scan: a bad byte counts as U+FFFD, one byte long
 * and one UTF-16 unit wide.
 */
#include "platform/Utf8.h"

namespace platform::utf8 {

// `at` must be less than text.size(), as the first byte is read unchecked.
CodePoint Next(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    constexpr CodePoint STRAY{0xFFFD, 1, 1};
    if (lead < 0x80) return {lead, 1, 1};
    std::size_t length = 0;
    std::uint32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return STRAY;
    }
    if (at + length > text.size()) return STRAY;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = byte(at + k);
        if ((c & 0xC0) != 0x80) return STRAY;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return STRAY;
    return {cp, length, cp >= 0x10000 ? 2u : 1u};
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = Next(text, at);
        at += cp.bytes;
        units += cp.units;
    }
    return units;
}

// Never cuts inside a character: "a" followed by U+1F600 with maxUnits 2 returns 1, since the pair
// needs two more units.
std::size_t FrontBytesWithin(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const CodePoint cp = Next(text, at);
        if (units + cp.units > maxUnits) break;
        units += cp.units;
        at += cp.bytes;
    }
    return at;
}

bool IsWhiteSpace(std::uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

bool IsWellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = Next(text, at);
        // A replacement character written out takes three bytes; a stray byte stands for one.
        if (cp.value == 0xFFFD && cp.bytes == 1) return false;
        at += cp.bytes;
    }
    return true;
}

}  // namespace platform::utf8
