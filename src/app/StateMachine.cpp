/*
 * Keeps one active state and passes each frame to it. StartMachine gives the registered states
 * their index and a link back to the machine, then enters the first; later switches go through
 * GoToState.
 */
#include "app/StateMachine.h"

#include <string>

#include "engine/Log.h"
#include "engine/Service.h"

void StateMachine::OnDestroy() {
    engine::Service<IGameStateMachine>::Unregister(this);
}

void StateMachine::StartMachine(StateNames startingState) {
    const int n = static_cast<int>(states.size());
    // Checks values 0 to size - 1 instead of the map's keys, so a gap in the numbering is logged.
    for (int i = 0; i < n; ++i) {
        auto it = states.find(static_cast<StateNames>(i));
        State* state = it == states.end() ? nullptr : it->second.Get();
        if (!state) {
            engine::Log::Error("The state machine has no state " + std::to_string(i));
            continue;
        }
        state->stateIndice = i;
        state->sM = this;
    }
    GoToState(startingState);
}

void StateMachine::GoToState(StateNames newState) {
    previousActiveStateIndice = activeStateIndice;
    activeStateIndice = newState;
    // OnEnd already sees the new state's index as the active one. activeState is replaced before
    // StartState runs, so a state that switches again from its own StartState is ended properly.
    if (State* old = activeState.Get()) old->OnEnd();
    State* next = GetState(newState);
    activeState = next;
    if (!next) {
        engine::Log::Error("The state machine has no state " + std::string(StateNamesToString(newState)));
        return;
    }
    next->StartState(previousActiveStateIndice);
}

engine::Component* StateMachine::StateComponent(StateNames state) const {
    return GetState(state);
}

State* StateMachine::GetState(StateNames stateIndex) const {
    auto it = states.find(stateIndex);
    return it == states.end() ? nullptr : it->second.Get();
}

void StateMachine::OnFrame() {
    if (State* state = activeState.Get()) state->StateUpdate();
}
