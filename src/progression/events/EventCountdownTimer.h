#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// A countdown placed in a scene: before its first frame it waits countdownTime seconds of game time,
// raises TimerFinished and removes its own object.
class EventCountdownTimer : public engine::Component {
public:
    float countdownTime = 0;

    void SetTime(float seconds) { countdownTime = seconds; }

    void OnBegin() override;

    engine::Event<EventCountdownTimer> TimerFinished;

private:
    engine::Routine CountDown();
};
