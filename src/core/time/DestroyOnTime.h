#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Removes its object `destroyTime` seconds of game time after its first frame (it waits while paused).
class DestroyOnTime : public engine::Component {
public:
    float destroyTime = 1.0f;
    void OnBegin() override;
};

}  // namespace Kestrune
