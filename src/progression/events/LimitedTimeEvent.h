#pragma once

#include <vector>

#include "progression/events/TimedEventPrize.h"
#include "progression/events/TimedEventTask.h"

namespace Kestrune {

// One event of the limited-time chain, as authored in assets/timed_events.json. The asset is shared
// for the whole run: the model writes the worked-out task targets, scaled amounts and received flags
// into it, and the event screen reads them from there.
class LimitedTimeEvent {
public:
    int EventID = 0;
    // Hours the event runs from its start.
    int TimeLimit = 0;
    // Always positive: the loader refuses an event that asks for no points.
    int PointsRequired = 1;
    // Points given the moment the event starts.
    int FreePoints = 0;
    // 0 or less: no gem finish.
    int gemCost = 0;
    std::vector<TimedEventTask> eventTasks;
    // In the order the model walks them.
    std::vector<TimedEventPrize> eventPrizes;
};

}  // namespace Kestrune
