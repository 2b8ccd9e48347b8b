#pragma once

#include "core/util/IntIdEventArgs.h"
#include "platform/DateTime.h"

namespace Kestrune {

// An id with a running timer: when it finishes and its whole length in minutes.
class TimerEventArgs : public IntIdEventArgs {
public:
    TimerEventArgs(int id, platform::DateTime timerFinishTime, float totalTime)
        : IntIdEventArgs(id), TimerFinishTime(timerFinishTime), TotalTime(totalTime) {}

    platform::DateTime TimerFinishTime;
    float TotalTime;
};

}  // namespace Kestrune
