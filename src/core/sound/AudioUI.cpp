#include "core/sound/AudioUI.h"

#include "core/sound/SoundManager.h"

namespace Kestrune {

void AudioUI::SwitchSfxMuted() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchSfxMuted();
}

void AudioUI::SwitchMusicMuted() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchMusicMuted();
}

}  // namespace Kestrune
