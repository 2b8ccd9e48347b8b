#pragma once

#include "core/util/StateNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

class StateMachine;

// Base of the game states. The machine calls StartState when the state becomes active, StateUpdate once a
// frame while it is, and OnEnd when it stops being active.
class State : public engine::Component {
public:
    virtual void StartState(StateNames previousState) {}
    virtual void StateUpdate() {}
    virtual void OnEnd() {}

    void Initialize(StateMachine* stateMachine, int currentStateIndice);

    engine::Ref<StateMachine> sM;
    int stateIndice = 0;
};
