/*
 * Runs a single countdown whose length is read once at its start, so a later SetTime changes
 * nothing.
 */
#include "progression/events/EventCountdownTimer.h"

#include "engine/Engine.h"
#include "engine/Routine.h"

void EventCountdownTimer::OnBegin() {
    StartRoutine(CountDown());
}

engine::Routine EventCountdownTimer::CountDown() {
    co_await engine::WaitSeconds(countdownTime);
    TimerFinished.Raise();
    // Comes after the raise because TimerFinished belongs to the object being removed.
    engine::Engine::Get().Destroy(&Owner());
}
