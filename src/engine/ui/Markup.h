#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Label texts may colour parts of themselves: "[RRGGBB]text[-]" (hex, nestable). "[[" stands for a
// literal "[", which is how EscapeMarkup keeps player text from being read as markup.
struct MarkupRun {
    std::string text;
    std::optional<std::uint32_t> rgb;  // 0xRRGGBB; none for the label's own colour
};

std::vector<MarkupRun> ParseMarkup(std::string_view text);
// The characters a player sees, markup removed.
std::string StripMarkup(std::string_view text);
// Text that shows exactly as given when put in a label.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine::ui
