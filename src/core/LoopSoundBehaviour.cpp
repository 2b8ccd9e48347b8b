/*
 * Starts the state's loop on the animated object's audio source at entry and stops it at exit;
 * without a clip both steps do nothing.
 */
#include "core/LoopSoundBehaviour.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace Kestrune {

void LoopSoundBehaviour::OnStateEnter(engine::GameObject& animated) {
    if (!stateLoopSound) return;
    // Kept so that the exit stops the loop on the same source.
    audioSource = animated.GetComponent<engine::AudioSource>();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxLoop(stateLoopSound, audioSource.Get());
}

void LoopSoundBehaviour::OnStateExit(engine::GameObject&) {
    if (!stateLoopSound) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(stateLoopSound, audioSource.Get());
}

}  // namespace Kestrune
