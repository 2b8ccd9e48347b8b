#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A text widget. The text may carry colour markup ("[RRGGBB]...[-]"); what the player reads is the
// text without it, wrapped at maxLineChars and cut to the characters a typewriter has revealed.
class Label : public Widget {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // Counts changes of the text, so effects notice a new text.
    std::uint64_t TextRevision() const { return revision_; }

    // Characters per line before a word wraps; 0 keeps each line whole.
    int maxLineChars = 0;
    bool applyGradient = false;
    Color gradientTop;
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};

    // Markup removed, not wrapped, every character.
    std::string PlainText() const;
    std::vector<std::string> WrappedLines() const;
    int WrappedLineCount() const { return static_cast<int>(WrappedLines().size()); }
    // Number of characters of the plain text; the typewriter's end.
    int CharacterCount() const;

    // None shows every character.
    void SetVisibleCharacters(std::optional<int> count) { visibleCharacters_ = count; }
    std::optional<int> VisibleCharacters() const { return visibleCharacters_; }
    // The wrapped text as far as it is revealed, lines joined with '\n'.
    std::string VisibleText() const;

private:
    std::string text_;
    std::uint64_t revision_ = 0;
    std::optional<int> visibleCharacters_;
};

}  // namespace engine::ui
