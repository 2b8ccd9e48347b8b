#include <gtest/gtest.h>

#include "engine/i18n/TextDirection.h"

using engine::i18n::FixRightToLeft;
using engine::i18n::HasRightToLeftText;

TEST(TextDirectionTest, RightToLeftTextComesOutInDisplayOrder) {
    struct Case {
        const char* logical;
        const char* display;
    };
    const Case cases[] = {
        {"שלום", "םולש"},                      // Hebrew letters reversed
        {"שלום 123", "123 םולש"},              // digits keep their order
        {"מחיר (50)", "(50) ריחמ"},            // brackets are mirrored
        {"שלום\nעולם", "םולש\nםלוע"},          // each line on its own
        {"Level 3 שלב", "Level 3 בלש"},        // a left-to-right paragraph keeps its start
        {"مرحبا", "ابحرم"},                    // Arabic letters too
        {"Plain text (5)", "Plain text (5)"},  // nothing to fix
    };
    for (const auto& c : cases) EXPECT_EQ(FixRightToLeft(c.logical), c.display) << c.logical;
}

TEST(TextDirectionTest, DetectsRightToLeftLetters) {
    EXPECT_TRUE(HasRightToLeftText("abc ש"));
    EXPECT_FALSE(HasRightToLeftText("Vorläufiger Text 12"));
    EXPECT_FALSE(HasRightToLeftText("\xff\xfe broken"));
}
