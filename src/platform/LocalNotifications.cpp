#include "platform/LocalNotifications.h"

#include "platform/RecordingLocalNotifications.h"

namespace platform {

namespace {
LocalNotifications* installed = nullptr;
}

LocalNotifications& LocalNotifications::Instance() {
    static RecordingLocalNotifications fallback;
    return installed ? *installed : fallback;
}

void LocalNotifications::Install(LocalNotifications* notifications) {
    installed = notifications;
}

}  // namespace platform
