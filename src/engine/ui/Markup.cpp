/*
 * Scans label text once from left to right and splits it into runs of one colour each. Colour tags
 * push onto a stack and "[-]" pops it, so a run takes the innermost open colour.
 */
#include "engine/ui/Markup.h"

#include <cctype>

namespace engine::ui {

namespace {
std::optional<std::uint32_t> ColourTag(std::string_view text, std::size_t at) {
    // The length test comes first because it keeps the read at offset 7 in range.
    if (at + 8 > text.size() || text[at] != '[' || text[at + 7] != ']') return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = at + 1; i < at + 7; ++i) {
        const char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        rgb = rgb * 16 +
              static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                             ? c - '0'
                                             : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return rgb;
}
}  // namespace

// "a[FF0000]b[-]c" gives "a" without colour, "b" with 0xFF0000 and "c" without.
std::vector<MarkupRun> ParseMarkup(std::string_view text) {
    std::vector<MarkupRun> runs;
    std::vector<std::uint32_t> colours;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        std::optional<std::uint32_t> rgb;
        if (!colours.empty()) rgb = colours.back();
        runs.push_back({std::move(current), rgb});
        // A moved-from string has no guaranteed content.
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '[') {
            current += text[i++];
            continue;
        }
        // Taking both brackets keeps the second from opening a tag: "[[-]" reads "[-]".
        if (text.compare(i, 2, "[[") == 0) {
            current += '[';
            i += 2;
        } else if (auto rgb = ColourTag(text, i)) {
            // Text gathered so far must leave under the old colour, before the stack changes.
            flush();
            colours.push_back(*rgb);
            i += 8;
        } else if (text.compare(i, 3, "[-]") == 0) {
            flush();
            if (!colours.empty()) colours.pop_back();
            i += 3;
        } else {
            // A bracket that starts no tag stays as text.
            current += text[i++];
        }
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const auto& run : ParseMarkup(text)) out += run.text;
    return out;
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '[') out += '[';
    }
    return out;
}

}  // namespace engine::ui
