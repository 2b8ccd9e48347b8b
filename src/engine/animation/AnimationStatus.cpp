/*
 * Builds the status text from live scene objects without changing them: animators first, then
 * particle systems, each in the order the engine's search returns them. Objects that are idle or
 * switched off add no line, so the result can be empty.
 */
#include "engine/animation/AnimationStatus.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
std::string Fixed(double value) {
    // snprintf stops at the buffer's size, so a huge value is cut short instead of overrunning it.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
}  // namespace

std::vector<std::string> AnimationStatusLines(const Engine& engine) {
    std::vector<std::string> lines;
    for (const Animator* animator : engine.FindObjectsOfType<Animator>()) {
        if (!animator->IsActiveAndEnabled() || animator->IsInert()) continue;
        lines.push_back("animator " + animator->Owner().Name() + ": " + animator->CurrentStateName() + " " +
                        Fixed(animator->NormalizedTime()));
    }
    for (const ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!system->IsPlaying()) continue;
        lines.push_back("particles " + system->Owner().Name() + ": " + Fixed(system->Time()) +
                        (system->main.loop ? " s looping" : " of " + Fixed(system->main.duration) + " s"));
    }
    return lines;
}

}  // namespace engine
