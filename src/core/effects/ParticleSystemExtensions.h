#pragma once

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Kestrune {

// Settings of a particle system that effect code changes at run time.
class ParticleSystemExtensions {
public:
    ParticleSystemExtensions() = delete;

    // With includeChildren, every particle system below it too, inactive ones included.
    static void SetLoop(engine::ParticleSystem& ps, bool value, bool includeChildren);
    static void SetSimulationSpeed(engine::ParticleSystem& ps, int speed);
    static void SetEmissionRateOverTime(engine::ParticleSystem& ps, float emissionRate);
};

}  // namespace Kestrune
