#pragma once

#include <memory>

#include "platform/DateTime.h"

namespace Kestrune {

// The one replaceable game clock. Every timed rule asks it, so the whole game moves through time at once.
class TimeProvider {
public:
    virtual ~TimeProvider() = default;
    virtual platform::DateTime NowImpl() const = 0;

    // The active clock is the one registered with engine::Service<TimeProvider> (shared: whoever
    // registers one, the console, may keep driving it), or by default an unbiased one.
    static TimeProvider& Active();
    // Unregisters any clock, so the default serves again.
    static void ResetToDefault();

    // Asks the active clock afresh on every call.
    static platform::DateTime Now();
    // Strictly later / strictly earlier: at the finish instant itself both are false.
    static bool TimeHasPassed(const platform::DateTime& finishTime);
    static bool TimeIsInFuture(const platform::DateTime& finishTime);
};

}  // namespace Kestrune
