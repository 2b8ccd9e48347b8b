/*
 * Ties a state to its machine and stores its index there.
 */
#include "app/State.h"

#include "app/StateMachine.h"

void State::Initialize(StateMachine* stateMachine, int currentStateIndice) {
    sM = stateMachine;
    stateIndice = currentStateIndice;
}
