#pragma once

#include "engine/Component.h"

namespace Kestrune {

// The two mute buttons of the settings: each flips the sound service's switch of the same name.
class AudioUI : public engine::Component {
public:
    void SwitchSfxMuted();
    void SwitchMusicMuted();
};

}  // namespace Kestrune
