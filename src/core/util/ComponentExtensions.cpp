/*
 * Runs an action later by wrapping it in a small coroutine that waits, calls the action and ends.
 * The public methods choose the kind of wait, start the coroutine on the given component and
 * return its handle. SafeStopRoutine takes that handle to cancel an action that has not run yet.
 */
#include "core/util/ComponentExtensions.h"

#include <utility>

#include "engine/Component.h"

namespace Kestrune {

namespace {
// The action is taken by value, here and in the coroutines below, so it lives in the coroutine's
// frame; a reference could dangle once the starting call has returned.
engine::Routine AfterDelay(std::function<void()> action, double delay) {
    co_await engine::WaitSeconds(delay);
    // Calling an empty std::function throws std::bad_function_call, so without an action the
    // routine just waits and ends.
    if (action) action();
}
engine::Routine AfterRealtimeDelay(std::function<void()> action, double delay) {
    co_await engine::WaitRealSeconds(delay);
    if (action) action();
}
engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await engine::EndOfFrame();
    if (action) action();
}
engine::Routine OnCondition(std::function<bool()> predicate, std::function<void()> action) {
    // Without a predicate there is nothing to wait for, and the action runs as soon as the routine
    // does.
    if (predicate) co_await engine::WaitUntil(predicate);
    if (action) action();
}
}  // namespace

engine::RoutineHandle ComponentExtensions::PerformActionAfterDelay(engine::Component& component,
                                                                   std::function<void()> action,
                                                                   float delay) {
    return component.StartRoutine(AfterDelay(std::move(action), delay));
}

engine::RoutineHandle ComponentExtensions::PerformActionAfterRealtimeDelay(engine::Component& component,
                                                                           std::function<void()> action,
                                                                           float delay) {
    return component.StartRoutine(AfterRealtimeDelay(std::move(action), delay));
}

engine::RoutineHandle ComponentExtensions::PerformActionAtEndOfFrame(engine::Component& component,
                                                                     std::function<void()> action) {
    return component.StartRoutine(AtEndOfFrame(std::move(action)));
}

engine::RoutineHandle ComponentExtensions::PerformActionOnCondition(engine::Component& component,
                                                                    std::function<bool()> predicate,
                                                                    std::function<void()> action) {
    return component.StartRoutine(OnCondition(std::move(predicate), std::move(action)));
}

void ComponentExtensions::SafeStopRoutine(engine::Component* component, engine::RoutineHandle& routine) {
    if (!component) return;
    component->StopRoutine(routine);
}

}  // namespace Kestrune
