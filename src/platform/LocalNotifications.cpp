/*
 * Picks the notification service to use, falling back to one built on the first call and kept
 * until exit.
 */
#include "platform/LocalNotifications.h"

#include "engine/Service.h"
#include "platform/RecordingLocalNotifications.h"

namespace platform {

LocalNotifications& LocalNotifications::Instance() {
    static RecordingLocalNotifications inMemory;
    return engine::Service<LocalNotifications>::FindOr(inMemory);
}

}  // namespace platform
