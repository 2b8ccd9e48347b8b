#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/DateTime.h"

namespace Kestrune {

// A timed action: runs one action once the game clock is past its completion time, can be skipped
// early for gems, and removes its object shortly after it fired. Made only by TimeDelaySpawner.
class TimeDelay : public engine::Component {
public:
    static constexpr float WAIT_BEFORE_DESTROY = 2.0f;
    static constexpr float POLL_INTERVAL = 0.5f;

    // The skip cost follows from the whole length and stays fixed while the time runs down.
    void Initialise(std::string descriptionTerm, platform::DateTime timeToReach, float totalTimerMins);

    // Starts polling on this object; the action runs at most once.
    void StartTimerForAction(std::function<void()> action);
    // The poll, not started; a caller may start it on this timed action.
    engine::Routine PerformActionWhenTimeElapses(std::function<void()> action);

    // Pays the skip cost in gems and fires at once, so the payment and what it bought land in one
    // frame; with no action given yet, the first poll fires. Refused, charging nothing, once the
    // action fired or is due anyway, a skip is already pending or the wait was stopped.
    bool SkipTimeDelay();
    // true: fire at once without payment (as a paid skip does). false: stop the wait for good; the
    // action never runs.
    void SkipTimer(bool performAction);
    // A skip would still do something.
    bool CanBeSkipped() const;
    bool HasFired() const { return fired_; }

    std::string GetCountdownString(bool useLongFormat) const;
    std::string GetCountdownStringLong() const;
    std::string GetCountdownStringShort() const;

    const std::string& DescriptionTerm() const { return descriptionTerm_; }
    void SetDescriptionTerm(std::string term) { descriptionTerm_ = std::move(term); }
    platform::DateTime CompletionTime() const { return completionTime_; }
    void SetCompletionTime(platform::DateTime time) { completionTime_ = time; }
    float TotalTimeToWait() const { return totalTimeToWait_; }
    void SetTotalTimeToWait(float minutes) { totalTimeToWait_ = minutes; }
    int SkipCost() const { return skipCost_; }
    void SetSkipCost(int gems) { skipCost_ = gems; }

private:
    engine::Routine Poll();
    void Fire();
    void FireSkipped();

    std::string descriptionTerm_;
    platform::DateTime completionTime_;
    float totalTimeToWait_ = 0;
    int skipCost_ = 0;
    bool skipped_ = false;
    bool stopped_ = false;
    bool fired_ = false;
    std::function<void()> action_;
    engine::RoutineHandle pendingPoll_;
};

}  // namespace Kestrune
