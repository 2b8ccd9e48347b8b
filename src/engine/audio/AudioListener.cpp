/*
 * Finds the current listener by scanning the running engine's listeners on each call; without an
 * engine there is none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"

namespace engine {

AudioListener* AudioListener::Active() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (AudioListener* listener : engine->FindObjectsOfType<AudioListener>())
        if (listener->IsActiveAndEnabled()) return listener;
    return nullptr;
}

}  // namespace engine
