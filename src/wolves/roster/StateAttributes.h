#pragma once

#include <map>

#include "core/util/StateNames.h"
#include "engine/audio/AudioClip.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

// What a body's animation state does on entry: a sound, and the playback speed (editor data).
struct StateAttributes {
    engine::AudioClipPtr audioClip;
    float audioVolume = 1;
    bool modifySpeedMultiplier = false;
    float speedMultiplierValue = 1;
};

// The attributes for a screen and for a game state.
using AnimatorViewAttributes = std::map<ViewNames, StateAttributes>;
using AnimatorGameStateAttributes = std::map<StateNames, StateAttributes>;

}  // namespace Kestrune
