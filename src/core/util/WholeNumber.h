#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrune {

// Whole numbers typed by a person (a command's argument, a count): decimal digits only, an optional
// leading minus, nothing else, and within the range asked for. Anything else gives none, so a value
// that does not fit is refused rather than wrapped.
class WholeNumber {
public:
    WholeNumber() = delete;

    static std::optional<std::int64_t> Parse(std::string_view text, std::int64_t min, std::int64_t max);
    // A 32-bit signed value.
    static std::optional<int> ParseInt(std::string_view text);
    // True when the text is one or more of the digits 0 to 9 and nothing else.
    static bool IsDigits(std::string_view text);
};

}  // namespace Kestrune
