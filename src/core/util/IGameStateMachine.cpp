#include "core/util/IGameStateMachine.h"

#include "engine/Engine.h"

IGameStateMachine* IGameStateMachine::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<IGameStateMachine>(true);
}
