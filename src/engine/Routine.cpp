/*
 * Hands control on when a coroutine ends, and passes stops and condition waits to the engine's
 * scheduler.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    // The outermost routine has no parent, so control returns to the caller of resume().
    return std::noop_coroutine();
}

void RoutineHandle::Stop() {
    auto state = state_.lock();
    state_.reset();
    if (!state || state->finished) return;
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(state);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Engine::Get().Routines().WaitCondition(h, std::move(predicate));
}

}  // namespace engine
