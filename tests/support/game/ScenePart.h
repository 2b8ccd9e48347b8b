#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

namespace test {

// Adds a component the way a scene's table installs it: registered under each service given (its own
// class when none is) before its OnCreate runs. For a fixture that builds the component alone.
template <class T, class... Services>
T* AddService(engine::GameObject* object) {
    engine::Engine& engine = object->OwnerEngine();
    engine.BeginBatch();
    T* part = object->AddComponent<T>();
    if constexpr (sizeof...(Services) == 0)
        engine::Service<T>::Register(part);
    else
        (engine::Service<Services>::Register(part), ...);
    engine.EndBatch();
    return part;
}

// The same for a kind of which the first one installed stays (a persistent loader, a framework): a
// second one is added but not installed while the first lives.
template <class T, class... Services>
T* AddServiceIfFree(engine::GameObject* object) {
    engine::Engine& engine = object->OwnerEngine();
    engine.BeginBatch();
    T* part = object->AddComponent<T>();
    if constexpr (sizeof...(Services) == 0) {
        if (!engine::Service<T>::Find()) engine::Service<T>::Register(part);
    } else {
        ((engine::Service<Services>::Find() ? void() : engine::Service<Services>::Register(part)), ...);
    }
    engine.EndBatch();
    return part;
}

}  // namespace test
