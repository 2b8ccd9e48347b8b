#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Keeps its object hidden for its first `time` seconds of game time, then shows it.
class ActivateAfterSeconds : public engine::Component {
public:
    float time = 5.0f;
    void OnBegin() override;
};

}  // namespace Kestrune
