/*
 * Pins down the strict text-to-integer parsing: an optional minus sign followed by digits, with
 * nothing around them and a value inside the range. Failure is an empty optional, which keeps it
 * distinct from a parsed 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/WholeNumber.h"

namespace {

using Kestrune::WholeNumber;

TEST(WholeNumberTest, ParsesOnlyWholeNumbersThatFitTheRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Leading zeros are accepted. 2147483648 is one past the int range, and the 23-digit text
    // would overflow 64 bits too, so it must be refused while the digits are gathered. The lowest
    // int is written as a subtraction because 2147483648 is no int literal.
    const Case cases[] = {
        {"0", 0},
        {"500", 500},
        {"-12", -12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The quotes in the failure message make empty text and stray spaces visible.
    for (const Case& c : cases) EXPECT_EQ(WholeNumber::ParseInt(c.text), c.expected) << "'" << c.text << "'";
}

TEST(WholeNumberTest, RangeEndsAreInclusive) {
    EXPECT_EQ(WholeNumber::Parse("0", 0, 10), 0);
    EXPECT_EQ(WholeNumber::Parse("10", 0, 10), 10);
    EXPECT_EQ(WholeNumber::Parse("11", 0, 10), std::nullopt);
    EXPECT_EQ(WholeNumber::Parse("-1", 0, 10), std::nullopt);
}

TEST(WholeNumberTest, DigitsAreOnlyTheTenDigits) {
    EXPECT_TRUE(WholeNumber::IsDigits("0123456789"));
    EXPECT_FALSE(WholeNumber::IsDigits(""));
    EXPECT_FALSE(WholeNumber::IsDigits("-1"));
    EXPECT_FALSE(WholeNumber::IsDigits(" 1"));
}

}  // namespace
