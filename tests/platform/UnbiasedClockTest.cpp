/*
 * Runs UnbiasedClock against a fake device clock whose wall time, monotonic time and boot id the
 * tests change by hand. Start takes a base from a folder or from the device, and later readings
 * have to follow elapsed time while ignoring jumps of the wall time. Several tests start two
 * clocks in turn on the same folder and device, so what the first left on disk decides what the
 * second reads. The test of the built-in instance goes through the service registry instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Service.h"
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
    // After +48 and -96 hours the device is 48 hours behind its honest time, yet the reading must
    // still be start plus the 10 seconds that passed.
    device.utcMicros -= 96 * HOUR;
    EXPECT_EQ(clock.UtcMicros(), start + 10 * 1000000);
}

TEST_F(UnbiasedClockTest, NextStartInTheSameBootBridgesTheClosedTime) {
    std::int64_t expected = 0;
    {
        // Nothing calls Save here, so the second clock has to work from what Start, or the end of
        // this clock's life, left in the folder.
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
        // Saved after the jump, so the 5 hours are part of what the next start finds.
        clock.Save();
    }
    device.bootId = "boot-2";
    // The monotonic count restarts below its saved value, so it cannot measure the time since the
    // save; the device time less the 5 hours has to serve.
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
    // The capture still holds the first start's message, which would fail the check for an empty
    // log.
    log.Clear();
    again.Start(dir);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UnbiasedClockTest, TheBuiltInClockFollowsTheInstalledDeviceClock) {
    {
        FakeDeviceClock first;
        engine::Service<const platform::DeviceClock>::Register(&first);
        EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), first.utcMicros);
        // The registry was given a plain pointer to a local, so it is reset before the local dies.
        engine::Service<const platform::DeviceClock>::Reset();
    }
    FakeDeviceClock second;
    second.utcMicros += 5 * HOUR;
    engine::Service<const platform::DeviceClock>::Register(&second);
    // Read over the first, now gone, it would be a dangling read.
    EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), second.utcMicros);
    second.Advance(1000000);
    EXPECT_EQ(UnbiasedClock::Instance().UtcMicros(), second.utcMicros);
    engine::Service<const platform::DeviceClock>::Reset();
}

TEST_F(UnbiasedClockTest, StartingFromTheDeviceTimeIgnoresTheSavedBaseAndReplacesIt) {
    {
        UnbiasedClock clock(device);
        clock.Start(dir);
        device.Advance(HOUR);
        clock.Save();
    }
    device.utcMicros += 30 * 24 * HOUR;  // a run set to a fixed moment, in the same boot
    UnbiasedClock fixed(device);
    fixed.Start(dir, UnbiasedClock::Base::DeviceTime);
    EXPECT_EQ(fixed.UtcMicros(), device.utcMicros);
    // The next ordinary start continues from the fixed run.
    device.Advance(HOUR);
    // Without a base replaced by the fixed run, this start would bridge from the older one and
    // read 30 days behind the device.
    UnbiasedClock next(device);
    next.Start(dir);
    EXPECT_EQ(next.UtcMicros(), device.utcMicros);
}
