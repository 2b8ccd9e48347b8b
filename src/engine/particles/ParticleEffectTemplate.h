#pragma once

#include <string>
#include <vector>

namespace engine {

// One effect as authored: its main module, its emission and the child effects built under it.
struct ParticleEffectTemplate {
    std::string name;
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    float simulationSpeed = 1;
    float startDelay = 0;     // seconds before emission begins
    float startLifetime = 1;  // seconds a particle lives
    float emissionRate = 10;  // particles per second
    bool playOnAwake = true;
    std::string sound;  // the clip its sound source carries (played by whoever spawns it); empty: none
    std::vector<ParticleEffectTemplate> children;
};

}  // namespace engine
