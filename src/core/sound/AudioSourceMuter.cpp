/*
 * Polls the effects switch on each frame and copies a change of it to the object's audio source.
 */
#include "core/sound/AudioSourceMuter.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace Kestrune {

void AudioSourceMuter::OnBegin() {
    audioSource = Owner().GetComponent<engine::AudioSource>();
}

void AudioSourceMuter::OnFrame() {
    const SoundManager* sound = engine::Service<SoundManager>::Find();
    if (!sound || !audioSource) return;
    // `muted` remembers the last state applied. The source is written only when the switch differs
    // from it, not on each frame.
    if (sound->SfxMuted() && !muted) {
        audioSource->mute = true;
        muted = true;
    } else if (!sound->SfxMuted() && muted) {
        audioSource->mute = false;
        muted = false;
    }
}

}  // namespace Kestrune
