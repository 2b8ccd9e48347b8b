/*
 * Waits for a completion time by polling, then runs an action and destroys its owner after a short
 * wait. A skip only sets a flag, which the running poll picks up, so the action always runs from
 * the poll. `fired_` and `stopped_` end any further polling.
 */
#include "core/TimeDelay.h"

#include "core/CountdownText.h"
#include "core/GemPayment.h"
#include "core/GemSkipCost.h"
#include "core/TimeProvider.h"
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
    // One loop stands for the chain of fresh polls; the stop flag also ends a poll a caller started.
    while (true) {
        co_await engine::WaitSeconds(POLL_INTERVAL);
        if (stopped_ || fired_) co_return;
        // A skip therefore takes effect at the next poll, up to `POLL_INTERVAL` after the request.
        if (TimeProvider::TimeHasPassed(completionTime_) || skipped_) {
            Fire(action);
            co_return;
        }
    }
}

void TimeDelay::Fire(const std::function<void()>& action) {
    // Set before the action runs, so that during it `CanBeSkipped` already says no.
    fired_ = true;
    if (action) action();
    Owner().OwnerEngine().Destroy(&Owner(), WAIT_BEFORE_DESTROY);
}

bool TimeDelay::CanBeSkipped() const {
    return !fired_ && !skipped_ && !stopped_ && !TimeProvider::TimeHasPassed(completionTime_);
}

bool TimeDelay::SkipTimeDelay() {
    // Checked before paying, so no gems are spent on a delay that is already over, skipped or
    // stopped.
    if (!CanBeSkipped()) return false;
    if (!GemPayment::UseGems(skipCost_)) return false;
    skipped_ = true;
    return true;
}

// Skips without payment: true lets the poll run the action, false gives it up for good.
void TimeDelay::SkipTimer(bool performAction) {
    if (performAction) {
        skipped_ = true;
        return;
    }
    stopped_ = true;
    // `pendingPoll_` knows only the latest poll; earlier ones end through `stopped_`.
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
