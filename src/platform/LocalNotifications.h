#pragma once

#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/ScheduledNotification.h"

namespace platform {

// The device's local notifications. Scheduling under an id that is already pending replaces it.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // False when the service cannot keep notifications; scheduling is still accepted then.
    virtual bool Initialize(bool handleReceivedNotifications, int firstId, bool incrementalIds) = 0;
    // Badge -1 (leave the badge alone), no user data, profile or buttons: the game uses none of them.
    virtual void ScheduleOneShot(const DateTime& due, std::string_view title, std::string_view text,
                                 int id) = 0;
    virtual void ScheduleRepeating(const DateTime& firstDue, int intervalSeconds, std::string_view title,
                                   std::string_view text, int id) = 0;
    virtual void Cancel(int id) = 0;
    // Ordered by id.
    virtual std::vector<ScheduledNotification> Pending() const = 0;

    // The service registered with engine::Service<LocalNotifications> (not owned), or by default one
    // that keeps them in memory only.
    static LocalNotifications& Instance();
};

}  // namespace platform
