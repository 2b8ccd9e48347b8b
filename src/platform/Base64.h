#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding) for the array encodings of the plain store.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // None when the text is not padded Base64 (wrong length, a foreign character, misplaced
    // padding), so a damaged saved value is told apart from a valid one.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
