#pragma once

#include "engine/Event.h"

namespace Kestrune {

// One combatant's attack countdown; idle until started.
class BattleTimer {
public:
    engine::Event<BattleTimer, BattleTimer&> TimerFinished;

    float CurrentTime = 0;    // seconds left
    float CountdownTime = 0;  // length of the running countdown
    bool paused = false;
    bool Finished = true;  // run out and reported, or never started

    // The frame's game time passed: counts down unless paused, and reports running out once.
    void Update(float deltaSeconds);
    void StartCountdown(float seconds);
    void TogglePause(bool pause) { paused = pause; }

    // A combatant's wait between its actions: 20 / Speed + 1 s, a Speed below 1 counting as 1.
    static float RecoveryTime(int speed);
};

}  // namespace Kestrune
