#include "core/time/TimeProvider.h"

#include "core/time/UnbiasedTimeProvider.h"
#include "engine/Log.h"
#include "platform/UnbiasedClock.h"

namespace Kestrune {

namespace {
std::shared_ptr<TimeProvider>& Active() {
    static std::shared_ptr<TimeProvider> instance;
    return instance;
}
}  // namespace

TimeProvider& TimeProvider::Instance() {
    auto& active = Active();
    if (!active) active = std::make_shared<UnbiasedTimeProvider>();
    return *active;
}

void TimeProvider::SetInstance(std::shared_ptr<TimeProvider> value) {
    if (!value) {
        engine::Log::Error(
            "Argument error: value must not be none (TimeProvider.Instance); the clock is unchanged");
        return;
    }
    Active() = std::move(value);
}

void TimeProvider::ResetToDefault() {
    SetInstance(std::make_shared<UnbiasedTimeProvider>());
}

platform::DateTime TimeProvider::Now() {
    return Instance().NowImpl();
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
