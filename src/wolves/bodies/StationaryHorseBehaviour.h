#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

namespace Kestrune {

// On the on-the-spot states of a body: a sound on entry, the end of the animation on exit.
class StationaryHorseBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    engine::AudioClipPtr stateEnterSound;
    float volume = 1;
};

}  // namespace Kestrune
