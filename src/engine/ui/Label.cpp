/*
 * Strips the markup from a label's text, cuts the result to the revealed characters and wraps what
 * is left. Lengths are counted in UTF-8 code points but cuts need byte offsets, so both helpers
 * step through the bytes with the same ICU macro. Nothing is cached: each query strips, and where
 * needed wraps, from text_ again.
 */
#include "engine/ui/Label.h"

#include <unicode/utf8.h>

#include "engine/ui/Markup.h"

namespace engine::ui {

namespace {
// Byte length of the first `count` code points of a UTF-8 text.
std::size_t PrefixBytes(std::string_view text, int count) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    // A count past the end stops at the text's length, so the result is a valid cut for any count.
    for (int n = 0; n < count && i < length; ++n) U8_FWD_1(s, i, length);
    return static_cast<std::size_t>(i);
}

int CodePoints(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int count = 0;
    for (int32_t i = 0; i < length; ++count) U8_FWD_1(s, i, length);
    return count;
}

// Fills lines greedily, paragraph by paragraph: with maxChars 4, "ab cd efghij" gives "ab", "cd",
// "efgh", "ij".
std::vector<std::string> Wrap(std::string_view text, int maxChars) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (maxChars <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            auto flush = [&] {
                lines.push_back(line);
                line.clear();
            };
            std::size_t pos = 0;
            bool any = false;
            // The <= lets an empty paragraph run once, which keeps blank lines.
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                std::string_view word =
                    paragraph.substr(pos, space == std::string_view::npos ? space : space - pos);
                // Words longer than a line are cut where the line ends.
                while (CodePoints(word) > maxChars) {
                    if (!line.empty()) flush();
                    const std::size_t cut = PrefixBytes(word, maxChars);
                    lines.emplace_back(word.substr(0, cut));
                    word.remove_prefix(cut);
                }
                // The 1 is the joining space: "ab" and "cd" need 5.
                const int needed = CodePoints(line) + (line.empty() ? 0 : 1) + CodePoints(word);
                if (!line.empty() && needed > maxChars) flush();
                if (!line.empty()) line += ' ';
                line += word;
                any = true;
                if (space == std::string_view::npos) break;
                pos = space + 1;
            }
            if (!line.empty() || any) flush();
            if (!any) lines.emplace_back();
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}
}  // namespace

// An equal text keeps the revision; a new one leaves the reveal count as it was.
void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++revision_;
}

std::string Label::PlainText() const {
    return StripMarkup(text_);
}

std::vector<std::string> Label::WrappedLines() const {
    // Wrap would return one empty line here.
    if (text_.empty()) return {};
    return Wrap(PlainText(), maxLineChars);
}

int Label::CharacterCount() const {
    return CodePoints(PlainText());
}

std::string Label::VisibleText() const {
    std::string plain = PlainText();
    // Cutting before wrapping means a half-revealed word can move down a line as it grows.
    // Negative counts show nothing.
    if (visibleCharacters_) plain.resize(PrefixBytes(plain, std::max(*visibleCharacters_, 0)));
    if (plain.empty()) return {};
    std::string out;
    for (const auto& line : Wrap(plain, maxLineChars)) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace engine::ui
