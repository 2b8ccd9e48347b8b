#include <gtest/gtest.h>

#include "platform/DateTime.h"

using platform::DateTime;

TEST(DateTimeTest, TextRoundTripsInTheFixedForm) {
    const auto date = DateTime::FromCivil(2024, 2, 29, 23, 5, 9, 123456);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->ToText(), "02/29/2024 23:05:09");
    const auto parsed = DateTime::Parse("02/29/2024 23:05:09");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, *DateTime::FromCivil(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1)->ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::FromTicks(DateTime::MAX_TICKS).ToText(), "12/31/9999 23:59:59");
}

TEST(DateTimeTest, ParseRefusesEverythingElse) {
    for (const char* bad :
         {"", "2/29/2024 23:05:09", "02/29/2023 10:00:00", "13/01/2024 10:00:00", "12/31/2024 24:00:00",
          "12/31/2024 10:60:00", "12/31/2024 10:00:60", "00/10/2024 10:00:00", "12/31/0000 10:00:00",
          "12-31-2024 10:00:00", "12/31/2024 10:00:00 ", "12/31/2024 1O:00:00", "5/1/2024 1:45:00 PM",
          "2024-05-01T13:45:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTimeTest, ArithmeticCrossesCalendarBoundariesAndClamps) {
    const DateTime start = *DateTime::FromCivil(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(start.AddSeconds(45).ToText(), "01/01/2024 00:00:15");
    EXPECT_EQ(start.AddMinutes(-60).ToText(), "12/31/2023 22:59:30");
    EXPECT_EQ(start.AddHours(24 * 60).ToText(), "02/29/2024 23:59:30");
    EXPECT_EQ(start.AddDays(1.5).ToText(), "01/02/2024 11:59:30");
    EXPECT_EQ(start.AddSeconds(0.25f).Microsecond(), 250000);
    EXPECT_EQ(start.AddDays(1e9), DateTime::FromTicks(DateTime::MAX_TICKS));
    EXPECT_EQ(start.AddDays(-1e9), DateTime());
    EXPECT_EQ((start.AddMinutes(2) - start), std::chrono::minutes(2));
    EXPECT_LT(start, start.AddMicroseconds(1));
    EXPECT_EQ(start.Year(), 2023);
    EXPECT_EQ(start.Month(), 12);
    EXPECT_EQ(start.Day(), 31);
}
