#pragma once

#include <string>
#include <string_view>

namespace engine::i18n {

// Whether the UTF-8 text holds a right-to-left letter (Hebrew, Arabic, ...).
bool HasRightToLeftText(std::string_view utf8);

// The text in display order, line by line, for a renderer that draws characters left to right.
// Digit runs keep their order and mirrored brackets are swapped; text without right-to-left
// letters comes back unchanged.
std::string FixRightToLeft(std::string_view utf8);

}  // namespace engine::i18n
