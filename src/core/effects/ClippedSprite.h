#pragma once

#include "core/effects/ClipRegion.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}

namespace Kestrune {

// A UI sprite cut to the nearest circle clipper and the panels above it (its own material), as they
// stand after each frame's updates.
class ClippedSprite : public engine::Component {
public:
    engine::Ref<engine::ui::Sprite> sprite;

    void OnBegin() override;
    void OnLateFrame() override;

private:
    ClipRegion region;
};

}  // namespace Kestrune
