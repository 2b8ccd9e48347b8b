#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Draws the default layer of its camera only up to a distance (nearer in the busy main scene).
class CameraCulling : public engine::Component {
public:
    static constexpr float MAIN_SCENE_DISTANCE = 125.0f;
    static constexpr float OTHER_SCENE_DISTANCE = 150.0f;

    void OnBegin() override;
};

}  // namespace Kestrune
