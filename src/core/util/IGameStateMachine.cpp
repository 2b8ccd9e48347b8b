/*
 * Looks up the registered state machine and withholds one that belongs to another engine.
 */
#include "core/util/IGameStateMachine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

IGameStateMachine* IGameStateMachine::Find(const engine::Engine& engine) {
    IGameStateMachine* machine = engine::Service<IGameStateMachine>::Find();
    // Null when there is no machine or it is no component; both skip the engine check.
    if (const auto* component = dynamic_cast<const engine::Component*>(machine))
        if (&component->Owner().OwnerEngine() != &engine) return nullptr;
    return machine;
}
