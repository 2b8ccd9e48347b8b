#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/DateTime.h"

namespace platform {

class DeviceClock;

// Device time that changes of the device clock do not move. Time runs on the monotonic clock from a base
// instant; the base is kept in the save directory (file "unbiased_clock") so the next start in the same
// boot continues exactly, and after a reboot keeps the correction learned so far (see docs/SAVE_FORMAT.md).
class UnbiasedClock {
public:
    static constexpr const char* FILE_NAME = "unbiased_clock";

    // Until Start(), the base is the device time at construction.
    explicit UnbiasedClock(const DeviceClock& device);

    enum class Base { Saved = 0, DeviceTime = 1 };
    // Loads the saved base (a missing or unreadable one starts from the device time) and saves it back.
    // With `Base::DeviceTime` the saved base is not read: the clock starts at the device time (a run
    // that sets the device clock on purpose, and must be reproducible).
    void Start(const std::filesystem::path& saveDirectory, Base base = Base::Saved);
    // Writes the base with the current correction; call at pause and shutdown.
    void Save() const;

    std::int64_t UtcMicros() const;
    DateTime Now() const;

    // The clock the game uses: the one registered with engine::Service<const UnbiasedClock> (not
    // owned), or by default one over the device clock in use (made again when the device clock is
    // swapped, so ask afresh rather than keep the reference).
    static const UnbiasedClock& Instance();

private:
    const DeviceClock& device_;
    std::int64_t baseMonotonic_ = 0;
    std::int64_t baseUtc_ = 0;
    std::filesystem::path file_;
};

}  // namespace platform
