#pragma once

#include <optional>

#include "core/util/StateNames.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

// What code below the app reads of the game state machine (StateMachine, in app), which implements it.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    // The state the machine runs; none before it started.
    virtual std::optional<StateNames> RunningState() const = 0;
    // The component of that state; none when the machine has none.
    virtual engine::Component* StateComponent(StateNames state) const = 0;

    // The machine registered with engine::Service<IGameStateMachine> (the scene's table installs the
    // scene's), unless it is a scene object of another engine; none when there is none.
    static IGameStateMachine* Find(const engine::Engine& engine);
};
