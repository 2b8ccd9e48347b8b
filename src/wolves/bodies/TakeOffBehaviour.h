#pragma once

#include "engine/Object.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace Kestrune {

// On the take-off state of a winged body: once the clip's "LiftOff" curve rises, the body's flight
// starts (once per entry).
class TakeOffBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    engine::AudioClipPtr stateEnterSound;
    engine::Ref<engine::AudioSource> audioSource;
    bool liftOffStarted = false;
};

}  // namespace Kestrune
