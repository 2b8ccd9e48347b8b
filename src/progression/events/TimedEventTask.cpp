/*
 * Gives a task's default points by its kind, such as 20 for a battle, which ScaleEventTasks uses
 * as the base when useDefaultPointValue is set.
 */
#include "progression/events/TimedEventTask.h"

namespace Kestrune {

int TimedEventTask::DefaultPointValue() const {
    switch (Type) {
        case TimedEventTaskType::BATTLE:
            return DEFAULT_BATTLE_VALUE;
        case TimedEventTaskType::HUNT:
            return DEFAULT_HUNT_VALUE;
        case TimedEventTaskType::BREED:
            return DEFAULT_BREED_VALUE;
        case TimedEventTaskType::EVOLVE:
            return DEFAULT_EVOLVE_VALUE;
        case TimedEventTaskType::NULL_TASK:
            return 0;
    }
    // Reached just by a value outside the enum.
    return 0;
}

}  // namespace Kestrune
