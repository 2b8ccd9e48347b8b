#include "core/util/WholeNumber.h"

#include <charconv>
#include <limits>

namespace Kestrune {

std::optional<std::int64_t> WholeNumber::Parse(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!IsDigits(digits)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<int> WholeNumber::ParseInt(std::string_view text) {
    const auto value = Parse(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

bool WholeNumber::IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace Kestrune
