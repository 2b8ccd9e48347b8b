/*
 * Checks the colour markup from three sides: stripping tags, splitting text into coloured runs,
 * and escaping text so that stripping gives it back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/ui/Markup.h"

using namespace engine::ui;

TEST(MarkupTest, ColourTagsAreRemovedFromWhatThePlayerReads) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A colour tag needs exactly six hex digits and a closing bracket; otherwise it stays as text.
    // A doubled "[[" gives one literal bracket.
    const Case cases[] = {
        {"[ff0000]Red[-] text", "Red text"},
        {"[00FF00]a[0000ff]b[-]c[-]d", "abcd"},
        {"[-]stray close", "stray close"},
        {"[ok] is not a tag", "[ok] is not a tag"},
        {"[12345]short, [1234567]long, [gg0000]not hex", "[12345]short, [1234567]long, [gg0000]not hex"},
        {"[[ff0000]escaped", "[ff0000]escaped"},
        {"unclosed [ff0000", "unclosed [ff0000"},
        {"[ff0000]", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
}

TEST(MarkupTest, RunsCarryTheirColour) {
    // Colours nest like a stack: the second close drops the outer colour too, so "e" has none,
    // just like "a".
    const auto runs = ParseMarkup("a[ff8000]b[00ff00]c[-]d[-]e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].rgb);
    EXPECT_EQ(runs[1].rgb, 0xff8000u);
    EXPECT_EQ(runs[2].rgb, 0x00ff00u);
    EXPECT_EQ(runs[3].rgb, 0xff8000u);  // closing returns to the outer colour
    EXPECT_FALSE(runs[4].rgb);
}

TEST(MarkupTest, EscapedTextShowsExactlyAsGiven) {
    for (const char* text : {"[ff0000]not red[-]", "[[", "a[b]c", "[-]", "plain", "[", ""})
        EXPECT_EQ(StripMarkup(EscapeMarkup(text)), text) << text;
}
