#pragma once

#include <string>

#include "platform/DateTime.h"

namespace platform {

// One pending local notification, as the device keeps it.
struct ScheduledNotification {
    int id = 0;
    DateTime due;           // device local time
    int repeatSeconds = 0;  // 0: fires once
    std::string title;
    std::string text;

    bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace platform
