#pragma once

#include "core/effects/ClipRegion.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

namespace Kestrune {

// A 3D model shown inside a UI panel: its renderer's own material is cut to the nearest circle
// clipper and the panels above it, as they stand after each frame's updates.
class ClippedModel : public engine::Component {
public:
    engine::Ref<engine::Renderer> modelRenderer;

    void OnBegin() override;
    void OnLateFrame() override;

private:
    ClipRegion region;
};

}  // namespace Kestrune
