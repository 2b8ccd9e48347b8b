#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/UnbiasedClock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::DateTime;
using platform::DeviceClock;
using platform::FakeDeviceClock;
using platform::UnbiasedClock;

namespace {
constexpr std::int64_t HOUR = DateTime::MICROS_PER_HOUR;

class UnbiasedClockTest : public ::testing::Test {
protected:
    void SetUp() override { dir = scratch.Path(); }
    test::TempDir scratch;
    fs::path dir;
    FakeDeviceClock device;
};
}  // namespace

TEST_F(UnbiasedClockTest, IgnoresAJumpOfTheDeviceClock) {
    UnbiasedClock clock(device);
    clock.Start(dir);
    const std::int64_t start = clock.UtcMicros();
    EXPECT_EQ(start, device.utcMicros);
    EXPECT_EQ(clock.Now(), device.Now());
    device.Advance(10 * 1000000);
    device.utcMicros += 48 * HOUR;  // the player winds the device forward
    EXPECT_EQ(clock.UtcMicros(), start + 10 * 1000000);
    device.utcMicros -= 96 * HOUR;
    EXPECT_EQ(clock.UtcMicros(), start + 10 * 1000000);
}

TEST_F(UnbiasedClockTest, NextStartInTheSameBootBridgesTheClosedTime) {
    std::int64_t expected = 0;
    {
        UnbiasedClock clock(device);
        clock.Start(dir);
        expected = clock.UtcMicros();
    }
    device.Advance(3 * HOUR);
    device.utcMicros += 24 * HOUR;  // changed while the game was closed
    UnbiasedClock clock(device);
    clock.Start(dir);
    EXPECT_EQ(clock.UtcMicros(), expected + 3 * HOUR);
}

TEST_F(UnbiasedClockTest, AfterARebootTheLearnedCorrectionIsKept) {
    {
        UnbiasedClock clock(device);
        clock.Start(dir);
        device.Advance(HOUR);
        device.utcMicros += 5 * HOUR;  // 5 hours ahead from now on
        clock.Save();
    }
    device.bootId = "boot-2";
    device.monotonicMicros = 42;
    device.Advance(HOUR);
    UnbiasedClock clock(device);
    clock.Start(dir);
    EXPECT_EQ(clock.UtcMicros(), device.utcMicros - 5 * HOUR);
}

TEST_F(UnbiasedClockTest, UnreadableSavedBaseStartsFromTheDeviceTime) {
    std::ofstream(dir / UnbiasedClock::FILE_NAME) << "garbage";
    test::LogCapture log;
    UnbiasedClock clock(device);
    clock.Start(dir);
    EXPECT_EQ(clock.UtcMicros(), device.utcMicros);
    EXPECT_TRUE(log.HasSubstring("the clock starts from the device time"));
    // And the file is good again.
    UnbiasedClock again(device);
    log.Clear();
    again.Start(dir);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(UnbiasedClockBuiltInTest, FollowsTheDeviceClockInstalledNowAndNeverOneThatIsGone) {
    auto first = std::make_unique<FakeDeviceClock>();
    first->utcMicros = 1000 * HOUR;
    DeviceClock::Install(first.get());
    EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), 1000 * HOUR);
    DeviceClock::Install(nullptr);
    first.reset();

    auto second = std::make_unique<FakeDeviceClock>();
    second->utcMicros = 2000 * HOUR;
    second->monotonicMicros = 77;
    DeviceClock::Install(second.get());
    EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), 2000 * HOUR);
    second->Advance(HOUR);
    EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), 2001 * HOUR);
    DeviceClock::Install(nullptr);
    second.reset();
    EXPECT_GT(UnbiasedClock::Instance().UtcMicros(), 0);
}
