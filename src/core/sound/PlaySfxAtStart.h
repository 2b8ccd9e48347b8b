#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Plays the clip of the source on its object once, when the object begins.
class PlaySfxAtStart : public engine::Component {
public:
    float volume = 1;

    void OnBegin() override;
};

}  // namespace Kestrune
