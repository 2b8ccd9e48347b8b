#pragma once

#include "engine/Object.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Kestrune {

// A loop bound to one state of an animation controller: it plays on the animated object's source
// while the state is active. Controllers name it "LoopSoundBehaviour"; the clip is the state's own
// editor data, set on the animator's instance (or given when code adds one to a state).
class LoopSoundBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr const char* NAME = "LoopSoundBehaviour";
    static void Register();

    LoopSoundBehaviour() = default;
    explicit LoopSoundBehaviour(engine::AudioClipPtr clip) : stateLoopSound(std::move(clip)) {}

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr stateLoopSound;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace Kestrune
