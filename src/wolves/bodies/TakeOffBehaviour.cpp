/*
 * Times a winged body's lift-off by its take-off animation: entry plays the sound and resets the
 * flag, updates wait for "LiftOff" to rise above zero, and exit stops the sound. The audio source
 * found on entry is kept for the exit.
 */
#include "wolves/bodies/TakeOffBehaviour.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "locomotion/FlyingAnimalMovement.h"

namespace Kestrune {

void TakeOffBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (stateEnterSound) {
        audioSource = animator.Owner().GetComponent<engine::AudioSource>();
        if (SoundManager* sound = engine::Service<SoundManager>::Find())
            sound->PlayOnce(stateEnterSound, audioSource.Get(), 1);
    }
    liftOffStarted = false;
}

void TakeOffBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (liftOffStarted || animator.GetFloat("LiftOff") <= 0) return;
    if (auto* flying = animator.Owner().GetComponent<FlyingAnimalMovement>(); flying && flying->Enabled())
        flying->LiftOff();
    // Set even when no enabled FlyingAnimalMovement was found, so the attempt is made once per
    // entry and not on every later frame.
    liftOffStarted = true;
}

void TakeOffBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (engine::AudioSource* source = audioSource.Get())
        if (SoundManager* sound = engine::Service<SoundManager>::Find())
            sound->StopSound(stateEnterSound, source);
}

}  // namespace Kestrune
