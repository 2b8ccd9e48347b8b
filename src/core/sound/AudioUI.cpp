/*
 * Hands button presses to the sound service, which flips and stores the switches; without a
 * service a press does nothing.
 */
#include "core/sound/AudioUI.h"

#include "core/sound/SoundManager.h"

namespace Kestrune {

void AudioUI::SwitchSfxMuted() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->SwitchSfxMuted();
}

void AudioUI::SwitchMusicMuted() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->SwitchMusicMuted();
}

}  // namespace Kestrune
