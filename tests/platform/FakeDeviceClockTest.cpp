#include <gtest/gtest.h>

#include "platform/FakeDeviceClock.h"

using platform::DateTime;
using platform::FakeDeviceClock;

TEST(FakeDeviceClockTest, StartsAtAnotherClocksReadingsWithItsLocalTime) {
    FakeDeviceClock from;
    from.utcMicros = 1800000000LL * 1000000;
    from.monotonicMicros = 777;
    from.bootId = "boot-9";
    from.localOffsetMicros = -5 * DateTime::MICROS_PER_HOUR;
    FakeDeviceClock clock = FakeDeviceClock::StartingAt(from);
    EXPECT_EQ(clock.UtcMicros(), from.utcMicros);
    EXPECT_EQ(clock.MonotonicMicros(), 777);
    EXPECT_EQ(clock.BootId(), "boot-9");
    EXPECT_EQ(clock.Now(), from.Now());
    clock.Advance(90 * DateTime::MICROS_PER_SECOND);
    EXPECT_EQ(clock.Now(), from.Now().AddSeconds(90));
    EXPECT_EQ(clock.MonotonicMicros(), 777 + 90 * DateTime::MICROS_PER_SECOND);
}

TEST(FakeDeviceClockTest, StartsAtALocalMomentThatReadsTheSameInEveryZone) {
    const DateTime moment = *DateTime::Parse("12/31/2026 23:59:30");
    for (const std::int64_t zone :
         {std::int64_t{0}, 9 * DateTime::MICROS_PER_HOUR, -7 * DateTime::MICROS_PER_HOUR}) {
        FakeDeviceClock from;
        from.localOffsetMicros = zone;
        FakeDeviceClock clock = FakeDeviceClock::StartingAtLocal(moment, from);
        EXPECT_EQ(clock.Now(), moment) << zone;
        clock.Advance(60 * DateTime::MICROS_PER_SECOND);
        EXPECT_EQ(clock.Now().ToText(), "01/01/2027 00:00:30") << zone;
    }
}
