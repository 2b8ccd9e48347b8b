/*
 * Runs a table of texts through ApplyParameters with one shared parameter list and compares whole
 * results, so a text without a known, closed placeholder must come back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/i18n/NamedParameter.h"

using engine::i18n::ApplyParameters;
using engine::i18n::NamedParameters;

TEST(NamedParameterTest, FillsPlaceholdersByName) {
    // NAME holds a placeholder as its value: scanning the filled-in text again would turn {DAYS}
    // into 2.
    const NamedParameters params{{"DAYS", "2"}, {"SECONDS", "5"}, {"SECONDS", "9"}, {"NAME", "{DAYS}"}};
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{DAYS}d {SECONDS}s", "2d 5s"},  // first parameter of a name wins
        {"{SECONDS}{SECONDS}", "55"},
        {"no placeholders", "no placeholders"},
        {"{HOURS}h left", "{HOURS}h left"},  // unknown stays visible
        {"{NAME} is not expanded twice", "{DAYS} is not expanded twice"},
        {"{{DAYS}}", "{2}"},
        {"open { brace", "open { brace"},
        {"unclosed {DAYS", "unclosed {DAYS"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyParameters(c.text, params), c.expected) << c.text;
}
