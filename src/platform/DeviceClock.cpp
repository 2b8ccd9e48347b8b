/*
 * Reads wall time, time since boot, the boot id and local time from the operating system, and
 * builds the hand-moved clock from another clock's readings. Instance() prefers a registered clock
 * and otherwise hands out the system one. Both ToLocal versions end in a DateTime; the system one
 * asks the time zone database, while the fake one adds a fixed offset that StartingAt measures
 * once from its source clock.
 */
#include "platform/DeviceClock.h"

#include <time.h>

#include <chrono>
#include <fstream>

#include "engine/Service.h"
#include "platform/FakeDeviceClock.h"
#include "platform/SystemDeviceClock.h"

namespace platform {

namespace {
const DateTime UNIX_EPOCH = *DateTime::FromCivil(1970, 1, 1);

const DeviceClock*& Installed() {
    static const DeviceClock* clock = nullptr;
    return clock;
}
std::uint64_t& InstallCount() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

const DeviceClock& DeviceClock::Instance() {
    // Built on the first call and kept until exit, so the fallback reference stays valid.
    static const SystemDeviceClock system;
    return engine::Service<const DeviceClock>::FindOr(system);
}

std::int64_t SystemDeviceClock::UtcMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SystemDeviceClock::MonotonicMicros() const {
    timespec ts{};
    // CLOCK_BOOTTIME goes on counting while the device sleeps; CLOCK_MONOTONIC on Linux does not.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

std::string SystemDeviceClock::BootId() const {
    // The kernel makes a new id at each boot. If the file cannot be opened, the result is an empty
    // string.
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

DateTime SystemDeviceClock::ToLocal(std::int64_t utcMicros) const {
    std::int64_t seconds = utcMicros / 1000000;
    std::int64_t micros = utcMicros % 1000000;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 gives 0 s and -1 µs,
    // which becomes -1 s and 999999 µs.
    if (micros < 0) {
        micros += 1000000;
        --seconds;
    }
    const time_t t = static_cast<time_t>(seconds);
    tm local{};
    // Without a usable zone conversion the result is UTC.
    if (!localtime_r(&t, &local)) return UNIX_EPOCH.AddMicroseconds(utcMicros);
    const auto date =
        DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec, static_cast<int>(micros));
    return date ? *date : UNIX_EPOCH.AddMicroseconds(utcMicros);
}

DateTime FakeDeviceClock::ToLocal(std::int64_t utc) const {
    return UNIX_EPOCH.AddMicroseconds(utc + localOffsetMicros);
}

FakeDeviceClock FakeDeviceClock::StartingAt(const DeviceClock& from) {
    FakeDeviceClock clock;
    clock.utcMicros = from.UtcMicros();
    clock.monotonicMicros = from.MonotonicMicros();
    clock.bootId = from.BootId();
    // Local minus UTC at this one instant: two hours ahead gives 7200000000. A later
    // daylight-saving change is not followed.
    clock.localOffsetMicros =
        (from.ToLocal(clock.utcMicros) - UNIX_EPOCH.AddMicroseconds(clock.utcMicros)).count();
    return clock;
}

FakeDeviceClock FakeDeviceClock::StartingAtLocal(const DateTime& local, const DeviceClock& from) {
    FakeDeviceClock clock;
    // The local moment is taken as if it were UTC; with offset 0, ToLocal gives back exactly
    // `local`.
    clock.utcMicros = (local - UNIX_EPOCH).count();
    clock.monotonicMicros = from.MonotonicMicros();
    clock.bootId = from.BootId();
    clock.localOffsetMicros = 0;
    return clock;
}

}  // namespace platform
