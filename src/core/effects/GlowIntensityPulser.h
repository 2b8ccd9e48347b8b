#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

namespace Kestrune {

// Pulses the glow of its renderer's own material between two intensities, `frequency` times a
// second of game time.
class GlowIntensityPulser : public engine::Component {
public:
    static constexpr const char* PROPERTY = "_EmissiveIntensity";

    float lowIntensity = 0;
    float highIntensity = 100;
    float frequency = 3;

    void OnBegin() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Renderer> glowRenderer;
};

}  // namespace Kestrune
