#pragma once

#include <string>

#include "platform/DateTime.h"

namespace Kestrune {

// What the energy container needs of the device's local notifications: one pending notification per
// id, a later schedule under the same id replacing the earlier one. The notification service
// implements it; until one is installed nothing is scheduled.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    // `fireTime` is device time.
    virtual void ScheduleOneShot(int id, const platform::DateTime& fireTime, const std::string& title,
                                 const std::string& text) = 0;

    static NotificationScheduler& Instance();
    // Not owned; nullptr goes back to scheduling nothing.
    static void Install(NotificationScheduler* scheduler);
};

}  // namespace Kestrune
