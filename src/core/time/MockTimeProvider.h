#pragma once

#include "core/time/TimeProvider.h"

namespace Kestrune {

// A clock wound by hand (the developer console). Starts at the time of the clock active when it is made.
class MockTimeProvider final : public TimeProvider {
public:
    MockTimeProvider() : currentTime(TimeProvider::Now()) {}
    platform::DateTime NowImpl() const override { return currentTime; }

    // Negative amounts move it back.
    void AddSeconds(float amount) { currentTime = currentTime.AddSeconds(amount); }
    void AddMinutes(float amount) { currentTime = currentTime.AddMinutes(amount); }
    void AddHours(float amount) { currentTime = currentTime.AddHours(amount); }
    void AddDays(float amount) { currentTime = currentTime.AddDays(amount); }

private:
    platform::DateTime currentTime;
};

}  // namespace Kestrune
