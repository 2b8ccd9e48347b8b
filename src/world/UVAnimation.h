#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kestrune {

// Scrolls the texture of its object's UI texture widget by `animRate` texture widths (and heights) a
// second of game time.
class UVAnimation : public engine::Component {
public:
    engine::Vector2 animRate{0.5f, 0};

    void OnFrame() override;
};

}  // namespace Kestrune
