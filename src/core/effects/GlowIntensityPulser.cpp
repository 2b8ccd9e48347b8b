/*
 * Writes a sine wave of game time into a float of the renderer's first material on each frame.
 */
#include "core/effects/GlowIntensityPulser.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

namespace Kestrune {

void GlowIntensityPulser::OnBegin() {
    glowRenderer = Owner().GetComponent<engine::Renderer>();
}

void GlowIntensityPulser::OnFrame() {
    engine::Renderer* renderer = glowRenderer.Get();
    if (!renderer) return;
    if (renderer->materials.empty()) renderer->materials.emplace_back();
    const double t = engine::Time::GameTime();
    // Worked out from absolute time, so no phase is stored and the frame rate does not change the
    // pace. With intensities 0 and 100 the result is 50 + 50 * wave, and a frequency of 3 repeats
    // it every third of a second.
    const double wave = std::sin(2 * std::numbers::pi * frequency * t);
    renderer->materials.front().SetFloat(
        PROPERTY,
        static_cast<float>((highIntensity + lowIntensity) / 2 + (highIntensity - lowIntensity) / 2 * wave));
}

}  // namespace Kestrune
