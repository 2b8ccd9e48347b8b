/*
 * Plays the object's own source once through the sound service, so that the service's mute
 * settings apply to it.
 */
#include "core/sound/PlaySfxAtStart.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace Kestrune {

void PlaySfxAtStart::OnBegin() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayOnce(Owner().GetComponent<engine::AudioSource>(), volume);
}

}  // namespace Kestrune
