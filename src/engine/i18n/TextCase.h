#pragma once

#include <string>
#include <string_view>

namespace engine::i18n {

// Lower-cases UTF-8 text by the root locale's rules, so a test on the text gives the same answer
// whatever the device language ("I" is "i" on a Turkish device too).
std::string ToLowerInvariant(std::string_view utf8);

}  // namespace engine::i18n
