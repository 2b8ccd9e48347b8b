/*
 * Checks that the static time queries are answered by whichever clock is registered, and that the
 * default one follows the unbiased clock, not the device's wall clock. The fixture puts a fake
 * device under the unbiased clock, so time moves just when a test moves it. A test registers a
 * mock to take over, and restoring the default brings the device-based clock back.
 */
#include <gtest/gtest.h>

#include "core/time/MockTimeProvider.h"
#include "core/time/TimeInterval.h"
#include "core/time/TimeProvider.h"
#include "core/time/UnbiasedTimeProvider.h"
#include "engine/Service.h"
#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/UnbiasedClock.h"
#include "support/LogCapture.h"

using namespace Kestrune;
using platform::DateTime;

namespace {
class TimeProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Service<const platform::UnbiasedClock>::Register(&unbiased);
        TimeProvider::ResetToDefault();
    }
    // Drops a mock that a test left registered. The unbiased clock was registered by address and
    // is a member of the fixture, so its registration must go before the fixture does.
    void TearDown() override {
        TimeProvider::ResetToDefault();
        engine::Service<const platform::UnbiasedClock>::Reset();
    }
    platform::FakeDeviceClock device;
    // Declared after the device it is built on, since members are constructed in this order.
    platform::UnbiasedClock unbiased{device};
};
}  // namespace

TEST_F(TimeProviderTest, DefaultClockIsTheUnbiasedDeviceTime) {
    EXPECT_NE(dynamic_cast<UnbiasedTimeProvider*>(&TimeProvider::Active()), nullptr);
    EXPECT_EQ(TimeProvider::Now(), device.Now());
    device.Advance(1000000);
    // Just the wall clock gains a day here. The unbiased clock ignores that, so it now reads 24
    // hours less than the device.
    device.utcMicros += DateTime::MICROS_PER_DAY;
    EXPECT_EQ(TimeProvider::Now(), unbiased.Now());
    EXPECT_EQ(TimeProvider::Now() - device.Now(), std::chrono::hours(-24));
}

TEST_F(TimeProviderTest, MockClockAheadMakesTimesPassUntilReset) {
    const DateTime inOneHour = TimeProvider::Now().AddHours(1);
    auto mock = std::make_shared<MockTimeProvider>();
    EXPECT_EQ(mock->NowImpl(), TimeProvider::Now());
    // The mock now stands two hours ahead, past the instant at one hour. Going back 90 minutes
    // below leaves it half an hour ahead, before that instant.
    mock->AddHours(2);
    engine::Service<Kestrune::TimeProvider>::Register(mock);
    EXPECT_TRUE(TimeProvider::TimeHasPassed(inOneHour));
    EXPECT_FALSE(TimeProvider::TimeIsInFuture(inOneHour));
    mock->AddMinutes(-90);  // a replacement clock is asked afresh each time
    EXPECT_FALSE(TimeProvider::TimeHasPassed(inOneHour));
    TimeProvider::ResetToDefault();
    EXPECT_TRUE(TimeProvider::TimeIsInFuture(inOneHour));
    EXPECT_FALSE(TimeProvider::TimeHasPassed(inOneHour));
}

TEST_F(TimeProviderTest, BothTestsAreStrictAtTheFinishInstant) {
    auto mock = std::make_shared<MockTimeProvider>();
    engine::Service<Kestrune::TimeProvider>::Register(mock);
    const DateTime now = TimeProvider::Now();
    EXPECT_FALSE(TimeProvider::TimeHasPassed(now));
    EXPECT_FALSE(TimeProvider::TimeIsInFuture(now));
    mock->AddSeconds(0.001f);
    EXPECT_TRUE(TimeProvider::TimeHasPassed(now));
    // One millisecond ahead becomes one millisecond behind, so steps far below a second must
    // survive.
    mock->AddSeconds(-0.002f);
    EXPECT_TRUE(TimeProvider::TimeIsInFuture(now));
}

TEST_F(TimeProviderTest, MockAddsEachUnit) {
    auto mock = std::make_shared<MockTimeProvider>();
    const DateTime start = mock->NowImpl();
    mock->AddSeconds(30);
    mock->AddMinutes(2);
    mock->AddHours(-1);
    mock->AddDays(1);
    // The steps add up to 82950 seconds; a negative amount moves the clock back.
    EXPECT_EQ(mock->NowImpl() - start, std::chrono::seconds(30 + 120 - 3600 + 86400));
}

TEST_F(TimeProviderTest, ARegisteredClockLivesUntilTheDefaultIsBack) {
    std::weak_ptr<MockTimeProvider> watched;
    {
        auto mock = std::make_shared<MockTimeProvider>();
        watched = mock;
        engine::Service<Kestrune::TimeProvider>::Register(mock);
    }
    // The block's own pointer is gone, so the registration alone keeps the mock alive.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(&TimeProvider::Active(), watched.lock().get());
    TimeProvider::ResetToDefault();
    EXPECT_TRUE(watched.expired());
    EXPECT_NE(dynamic_cast<UnbiasedTimeProvider*>(&TimeProvider::Active()), nullptr);
}

TEST(TimeIntervalTest, UnitNamesAndCheckedConversion) {
    const std::pair<TimeUnit, const char*> names[] = {{TimeUnit::seconds, "seconds"},
                                                      {TimeUnit::minutes, "minutes"},
                                                      {TimeUnit::hours, "hours"},
                                                      {TimeUnit::days, "days"}};
    for (const auto& [unit, name] : names) {
        TimeInterval interval(1.5, unit);
        EXPECT_EQ(interval.UnitString(), name);
        EXPECT_EQ(TimeUnitFromInt(static_cast<int>(unit)), unit);
    }
    // A number that stands for no unit gives an empty result.
    EXPECT_FALSE(TimeUnitFromInt(4));
    EXPECT_FALSE(TimeUnitFromInt(-1));
}
