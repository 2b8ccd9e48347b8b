#pragma once

#include <map>

#include "app/State.h"
#include "core/util/IGameStateMachine.h"
#include "core/util/StateNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

// The scene's states by name, filled by the scene with all five.
using StateMachineDictionary = std::map<StateNames, engine::Ref<State>>;

// The game state machine: exactly one state is active once it started; any state or outside code switches
// with GoToState. Switches are synchronous and may nest.
class StateMachine : public engine::Component, public IGameStateMachine {
public:
    void StartMachine(StateNames startingState);
    void GoToState(StateNames newState);
    StateNames GetActiveState() const { return activeStateIndice; }
    State* GetState(StateNames stateIndex) const;
    bool Started() const { return activeState.IsSet(); }
    std::optional<StateNames> RunningState() const override {
        return Started() ? std::optional(activeStateIndice) : std::nullopt;
    }
    engine::Component* StateComponent(StateNames state) const override;

    void OnFrame() override;
    void OnDestroy() override;

    engine::Ref<State> activeState;
    StateMachineDictionary states;
    StateNames activeStateIndice = StateNames::Normal;
    StateNames previousActiveStateIndice = StateNames::Normal;
};
