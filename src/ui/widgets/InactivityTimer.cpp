/*
 * Adds up unscaled frame time while active, and any touch sets the count back to zero.
 */
#include "ui/widgets/InactivityTimer.h"

#include "engine/Time.h"
#include "engine/ui/PointerInput.h"

namespace Kestrune {

void InactivityTimer::StartTimer(bool fromBeginning) {
    // Passing false on a running timer keeps the time already counted.
    if (fromBeginning) currentTime = 0;
    timerActive = true;
}

void InactivityTimer::StopTimer() {
    currentTime = 0;
    timerActive = false;
}

void InactivityTimer::OnFrame() {
    if (!timerActive) return;
    if (engine::ui::PointerInput::Held() || engine::ui::PointerInput::WentDown()) {
        currentTime = 0;
        return;
    }
    currentTime += engine::Time::UnscaledDeltaTime();
    if (currentTime > inactiveTimeNotificationSeconds) {
        // The timer stays active, so continued inactivity raises the event again after each full
        // period.
        currentTime = 0;
        PlayerInactive.Raise();
    }
}

}  // namespace Kestrune
