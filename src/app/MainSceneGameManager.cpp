/*
 * Looks up the state machine on its own object at creation, then starts it in the StoryBoard
 * state; if there is none, it logs an error and starts nothing.
 */
#include "app/MainSceneGameManager.h"

#include "app/StateMachine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Kestrune {

void MainSceneGameManager::OnCreate() {
    gameStateMachine = Owner().GetComponent<StateMachine>();
}

void MainSceneGameManager::OnBegin() {
    if (StateMachine* machine = gameStateMachine.Get())
        machine->StartMachine(StateNames::StoryBoard);
    else
        engine::Log::Error("MainSceneGameManager has no StateMachine on its object");
}

void MainSceneGameManager::OnDestroy() {
    engine::Service<MainSceneGameManager>::Unregister(this);
}

}  // namespace Kestrune
