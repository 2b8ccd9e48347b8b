#pragma once

#include "platform/DeviceClock.h"

namespace platform {

// The clocks of this machine: system wall clock, CLOCK_BOOTTIME, the kernel's boot id, the local time zone.
class SystemDeviceClock final : public DeviceClock {
public:
    std::int64_t UtcMicros() const override;
    std::int64_t MonotonicMicros() const override;
    std::string BootId() const override;
    DateTime ToLocal(std::int64_t utcMicros) const override;
};

}  // namespace platform
