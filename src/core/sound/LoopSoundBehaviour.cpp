/*
 * Starts a loop when an animator state is entered and stops it on exit, using the source found on
 * entry.
 */
#include "core/sound/LoopSoundBehaviour.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Kestrune {

void LoopSoundBehaviour::Register() {
    engine::StateBehaviourRegistry::Register<LoopSoundBehaviour>(NAME);
}

void LoopSoundBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // Without this test PlaySfxLoop would start whatever clip the source already holds, since a
    // null clip leaves it in place.
    if (!stateLoopSound) return;
    audioSource = animator.Owner().GetComponent<engine::AudioSource>();
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlaySfxLoop(stateLoopSound, audioSource.Get());
}

void LoopSoundBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!stateLoopSound) return;
    // StopSound acts only while the source still holds this clip, so a different loop started on
    // it by another state plays on.
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->StopSound(stateLoopSound, audioSource.Get());
}

}  // namespace Kestrune
