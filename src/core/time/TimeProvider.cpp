/*
 * Routes time questions through one replaceable clock that is looked up again on each call, so a
 * newly registered clock counts from the next question on.
 */
#include "core/time/TimeProvider.h"

#include "core/time/UnbiasedTimeProvider.h"
#include "engine/Service.h"
#include "platform/UnbiasedClock.h"

namespace Kestrune {

TimeProvider& TimeProvider::Active() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static UnbiasedTimeProvider unbiased;
    return engine::Service<TimeProvider>::FindOr(unbiased);
}

void TimeProvider::ResetToDefault() {
    engine::Service<TimeProvider>::Reset();
}

platform::DateTime TimeProvider::Now() {
    return Active().NowImpl();
}

bool TimeProvider::TimeHasPassed(const platform::DateTime& finishTime) {
    return Now() > finishTime;
}

bool TimeProvider::TimeIsInFuture(const platform::DateTime& finishTime) {
    return Now() < finishTime;
}

platform::DateTime UnbiasedTimeProvider::NowImpl() const {
    return platform::UnbiasedClock::Instance().Now();
}

}  // namespace Kestrune
