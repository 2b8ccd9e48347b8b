/*
 * Runs a countdown fed with frame times and raises an event when it drops below zero.
 */
#include "battle/BattleTimer.h"

#include <algorithm>

namespace Kestrune {

void BattleTimer::Update(float deltaSeconds) {
    if (!paused && !Finished) CurrentTime -= deltaSeconds;
    if (!Finished && CurrentTime < 0) {
        // Set before the event is raised, so a handler can call StartCountdown and the new
        // countdown stands.
        Finished = true;
        TimerFinished.Raise(*this);
    }
}

void BattleTimer::StartCountdown(float seconds) {
    CurrentTime = seconds;
    CountdownTime = seconds;
    Finished = false;
}

float BattleTimer::RecoveryTime(int speed) {
    // Speed 20 waits 2 s and speed 10 waits 3 s; the added second is a floor that no speed gets
    // under.
    return 20.0f / static_cast<float>(std::max(speed, 1)) + 1.0f;
}

}  // namespace Kestrune
