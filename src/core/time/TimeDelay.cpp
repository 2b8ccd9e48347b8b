#include "core/time/TimeDelay.h"

#include "core/time/CountdownText.h"
#include "core/time/GemPayment.h"
#include "core/time/GemSkipCost.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Kestrune {

void TimeDelay::Initialise(std::string descriptionTerm, platform::DateTime timeToReach,
                           float totalTimerMins) {
    descriptionTerm_ = std::move(descriptionTerm);
    completionTime_ = timeToReach;
    totalTimeToWait_ = totalTimerMins;
    skipCost_ = GemSkipCost::ForMinutes(totalTimerMins);
}

void TimeDelay::StartTimerForAction(std::function<void()> action) {
    pendingPoll_ = StartRoutine(PerformActionWhenTimeElapses(std::move(action)));
}

engine::Routine TimeDelay::PerformActionWhenTimeElapses(std::function<void()> action) {
    // Kept on the delay, so a skip can fire it at once rather than at the next poll.
    action_ = std::move(action);
    return Poll();
}

engine::Routine TimeDelay::Poll() {
    // One loop stands for the chain of fresh polls; the stop flag also ends a poll a caller started.
    while (true) {
        co_await engine::WaitSeconds(POLL_INTERVAL);
        if (stopped_ || fired_) co_return;
        if (TimeProvider::TimeHasPassed(completionTime_) || skipped_) {
            Fire();
            co_return;
        }
    }
}

void TimeDelay::Fire() {
    fired_ = true;
    // Moved out first: the action may end this delay's wait or its object.
    const std::function<void()> action = std::move(action_);
    action_ = nullptr;
    if (action) action();
    Owner().OwnerEngine().Destroy(&Owner(), WAIT_BEFORE_DESTROY);
}

void TimeDelay::FireSkipped() {
    skipped_ = true;
    // With no action given yet the first poll fires instead.
    if (action_) Fire();
}

bool TimeDelay::CanBeSkipped() const {
    return !fired_ && !skipped_ && !stopped_ && !TimeProvider::TimeHasPassed(completionTime_);
}

bool TimeDelay::SkipTimeDelay() {
    if (!CanBeSkipped()) return false;
    if (!GemPayment::UseGems(skipCost_)) return false;
    FireSkipped();
    return true;
}

void TimeDelay::SkipTimer(bool performAction) {
    if (performAction) {
        if (!fired_ && !stopped_) FireSkipped();
        return;
    }
    stopped_ = true;
    StopRoutine(pendingPoll_);
}

std::string TimeDelay::GetCountdownString(bool useLongFormat) const {
    return useLongFormat ? GetCountdownStringLong() : GetCountdownStringShort();
}

std::string TimeDelay::GetCountdownStringLong() const {
    return CountdownText::Long(completionTime_ - TimeProvider::Now());
}

std::string TimeDelay::GetCountdownStringShort() const {
    return CountdownText::Short(completionTime_ - TimeProvider::Now());
}

}  // namespace Kestrune
