#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Kestrune::QTE {

// Sounds and particle effects of one event setup (an authored asset). Templates are particle
// effect names; an empty one shows nothing, a missing clip plays nothing.
struct QuickTimeEventEffects {
    std::string successParticleTemplate;
    engine::AudioClipPtr successAudioClip;
    float pitchIncrement = 0;
    float pitchMax = 1;
    float successVolume = 1;
    std::string failureParticleTemplate;
    engine::AudioClipPtr failureAudioClip;
    float failureVolume = 1;
    std::string successIncrementalParticleTemplate;
    float successIncrementalRate = 0;
};

}  // namespace Kestrune::QTE
