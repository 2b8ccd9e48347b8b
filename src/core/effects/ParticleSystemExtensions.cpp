/*
 * Writes run-time settings straight into a particle system's modules. Only the loop flag can be
 * carried down to children; speed and emission rate change the given system alone.
 */
#include "core/effects/ParticleSystemExtensions.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrune {

void ParticleSystemExtensions::SetLoop(engine::ParticleSystem& ps, bool value, bool includeChildren) {
    ps.main.loop = value;
    if (!includeChildren) return;
    for (engine::ParticleSystem* child : ps.Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        child->main.loop = value;
}

void ParticleSystemExtensions::SetSimulationSpeed(engine::ParticleSystem& ps, int speed) {
    // The speed comes in whole steps, so a fraction such as 0.5 cannot be set through here.
    ps.main.simulationSpeed = static_cast<float>(speed);
}

void ParticleSystemExtensions::SetEmissionRateOverTime(engine::ParticleSystem& ps, float emissionRate) {
    ps.emission.rateOverTime = emissionRate;
}

}  // namespace Kestrune
