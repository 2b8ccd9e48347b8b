#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

namespace Kestrune {

// Keeps the mute of the source on its object in line with the effects switch, within a frame.
class AudioSourceMuter : public engine::Component {
public:
    bool muted = false;
    engine::Ref<engine::AudioSource> audioSource;

    void OnBegin() override;
    void OnFrame() override;
};

}  // namespace Kestrune
