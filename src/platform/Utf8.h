#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::utf8 {

struct CodePoint {
    std::uint32_t value;  // U+FFFD for a byte that starts no well-formed sequence
    std::size_t bytes;    // UTF-8 bytes it takes
    std::size_t units;    // UTF-16 code units it counts as
};

// One step through UTF-8 text. A byte that starts no well-formed sequence counts as one unit on its
// own (as its replacement character would), so every counter of the game agrees on any bytes.
CodePoint Next(std::string_view text, std::size_t at);

// Length in UTF-16 code units, the unit the saved text arrays count in.
std::size_t Utf16Length(std::string_view text);

// Bytes of the longest whole-character front of `text` that fits in `maxUnits` UTF-16 units.
std::size_t FrontBytesWithin(std::string_view text, std::size_t maxUnits);

bool IsWhiteSpace(std::uint32_t codePoint);

// False when any byte starts no well-formed sequence.
bool IsWellFormed(std::string_view text);

}  // namespace platform::utf8
