#pragma once

#include "engine/Object.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Kestrune {

// A loop bound to one state of an animation controller: it plays on the animated object's source
// while the state is active. The animation layer calls the two steps on state entry and exit.
class LoopSoundBehaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr stateLoopSound;

    void OnStateEnter(engine::GameObject& animated);
    void OnStateExit(engine::GameObject& animated);
};

}  // namespace Kestrune
