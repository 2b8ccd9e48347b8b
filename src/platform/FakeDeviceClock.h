#pragma once

#include "platform/DeviceClock.h"

namespace platform {

// A device clock moved by hand (tests, and the front end's scripted runs): every reading is set or
// advanced by its owner; local time is UTC plus a fixed offset.
class FakeDeviceClock final : public DeviceClock {
public:
    FakeDeviceClock() = default;
    // Starts at the readings of `from` (its boot id, and its local offset at that instant).
    static FakeDeviceClock StartingAt(const DeviceClock& from);
    // Starts at the local moment `local` with no zone offset, so its local time reads the same in
    // every time zone; the monotonic clock and boot id still come from `from`.
    static FakeDeviceClock StartingAtLocal(const DateTime& local, const DeviceClock& from);

    std::int64_t UtcMicros() const override { return utcMicros; }
    std::int64_t MonotonicMicros() const override { return monotonicMicros; }
    std::string BootId() const override { return bootId; }
    DateTime ToLocal(std::int64_t utc) const override;

    // Both clocks move, as real time passing does.
    void Advance(std::int64_t micros) {
        utcMicros += micros;
        monotonicMicros += micros;
    }

    std::int64_t utcMicros = 1714567890LL * 1000000;  // 2024-05-01
    std::int64_t monotonicMicros = 1000000;
    std::string bootId = "boot-1";
    std::int64_t localOffsetMicros = 2 * DateTime::MICROS_PER_HOUR;
};

}  // namespace platform
