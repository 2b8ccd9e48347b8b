#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrune {

// Raises PlayerInactive once nobody has touched the screen for inactiveTimeNotificationSeconds of real
// time while it runs; a touch held down keeps it at 0.
class InactivityTimer : public engine::Component {
public:
    float inactiveTimeNotificationSeconds = 200.0f;
    float currentTime = 0;
    bool timerActive = false;

    engine::Event<InactivityTimer> PlayerInactive;

    void StartTimer(bool fromBeginning);
    void StopTimer();
    void SetInactiveNotificationTime(float notificationTime) {
        inactiveTimeNotificationSeconds = notificationTime;
    }

    void OnFrame() override;
};

}  // namespace Kestrune
