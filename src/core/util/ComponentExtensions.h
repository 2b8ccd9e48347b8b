#pragma once

#include <functional>

#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace Kestrune {

// Delayed and conditional actions. Each runs as a routine of the given component, so it dies with
// that component: when its object is disabled or destroyed first, the action never runs.
class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Game time: stands still while the time scale is 0.
    static engine::RoutineHandle PerformActionAfterDelay(engine::Component& component,
                                                         std::function<void()> action, float delay);
    static engine::RoutineHandle PerformActionAfterRealtimeDelay(engine::Component& component,
                                                                 std::function<void()> action, float delay);
    static engine::RoutineHandle PerformActionAtEndOfFrame(engine::Component& component,
                                                           std::function<void()> action);
    // The predicate is tested once a frame, the first time at once.
    static engine::RoutineHandle PerformActionOnCondition(engine::Component& component,
                                                          std::function<bool()> predicate,
                                                          std::function<void()> action);
    // An empty handle or a missing component is ignored.
    static void SafeStopRoutine(engine::Component* component, engine::RoutineHandle& routine);
};

}  // namespace Kestrune
