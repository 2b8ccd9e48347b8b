#pragma once

#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace platform {

// The device's clocks: the wall clock the user can change, a monotonic clock the user cannot, and the
// local time zone. Injectable so tests can move the wall clock.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Wall time, microseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcMicros() const = 0;
    // Microseconds since boot, counting suspend; never jumps.
    virtual std::int64_t MonotonicMicros() const = 0;
    // Tells one boot from the next: the monotonic clock only compares within one.
    virtual std::string BootId() const = 0;
    virtual DateTime ToLocal(std::int64_t utcMicros) const = 0;

    // The device's local time (notifications use it; the game clock does not).
    DateTime Now() const { return ToLocal(UtcMicros()); }

    // The clock registered with engine::Service<const DeviceClock> (not owned), or by default the
    // system's.
    static const DeviceClock& Instance();
};

}  // namespace platform
