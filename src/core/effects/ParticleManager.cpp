/*
 * Spawns effects from the template library by catalogue name and settles how they are turned,
 * heard and removed. SpawnParticle serves a bare point and schedules the removal itself;
 * SpawnStationaryParticle ties the effect to an object and leaves the ending to the
 * StationaryParticle it adds. Both give null when no particle system comes out of the spawn.
 */
#include "core/effects/ParticleManager.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/effects/StationaryParticle.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrune {

namespace {

engine::ParticleSystem* SystemOf(engine::GameObject* effect) {
    // Takes null, so a failed spawn and an effect without a particle system look the same to the
    // callers.
    return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
}

// The shortest rotation taking the world's up onto `up`.
engine::Quaternion UpTo(const engine::Vector3& up) {
    const engine::Vector3 from(0, 1, 0);
    const engine::Vector3 to = glm::normalize(up);
    const float cosine = glm::dot(from, to);
    // With `up` almost straight down the cross product is close to zero and gives no usable axis;
    // a half turn about x takes (0, 1, 0) to (0, -1, 0).
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), engine::Vector3(1, 0, 0));
    const engine::Vector3 axis = glm::cross(from, to);
    // (1 + cosine, axis) is the half-angle quaternion before scaling. For an up of (1, 0, 0) the
    // cosine is 0 and the axis (0, 0, -1), which normalises to a quarter turn about -z.
    return glm::normalize(engine::Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

const engine::ParticleEffectTemplate* ParticleManager::GetParticleEffectTemplate(ParticleEffects kind) {
    return engine::ParticleEffectLibrary::Find(ParticleEffectName(kind));
}

engine::ParticleSystem* ParticleManager::SpawnParticle(ParticleEffects kind, const engine::Vector3& point,
                                                       float duration) {
    engine::GameObject* effect =
        engine::ParticleEffectLibrary::Spawn(ParticleEffectName(kind), point, &Owner());
    engine::ParticleSystem* system = SystemOf(effect);
    if (!system) return nullptr;
    // A duration takes precedence over the loop flag, so a looping effect given 2 is removed after
    // 2 as well.
    if (duration != 0)
        engine::Destroy(effect, duration);
    else if (!system->main.loop)
        system->DestroyAfterDuration();
    PlaySound(*effect);
    return system;
}

StationaryParticle* ParticleManager::SpawnStationaryParticle(ParticleEffects kind, engine::GameObject& target,
                                                             const engine::Vector3& spawnPos,
                                                             bool spawnAsChildOfTarget) {
    // The comparison is exact: (0, 0, 0.001) counts as a real position.
    const engine::Vector3 position =
        spawnPos == engine::Vector3(0, 0, 0) ? target.transform.Position() : spawnPos;
    engine::GameObject* parent = spawnAsChildOfTarget ? &target : &Owner();
    engine::GameObject* effect =
        engine::ParticleEffectLibrary::Spawn(ParticleEffectName(kind), position, parent);
    engine::ParticleSystem* system = SystemOf(effect);
    if (!system) return nullptr;
    // Breaths copy the target's whole rotation and so point where it faces. The arrow attack and
    // the flaming rain keep the rotation they spawned with; the others take only the tilt of the
    // target's up, not its heading.
    if (kind == ParticleEffects::FrostBreath || kind == ParticleEffects::FireBreath)
        effect->transform.SetRotation(target.transform.Rotation());
    else if (kind != ParticleEffects::ArrowAttack && kind != ParticleEffects::FlamingRain)
        effect->transform.SetRotation(UpTo(target.transform.Up()));
    auto* stationary = effect->AddComponent<StationaryParticle>();
    stationary->SetTarget(target, engine::Vector3(0, 0, 0));
    PlaySound(*effect);
    return stationary;
}

void ParticleManager::PlaySound(engine::GameObject& effect) {
    auto* source = effect.GetComponent<engine::AudioSource>();
    if (!source || !source->clip) return;
    // Going through the sound service applies the effects mute to the source; without a service
    // the effect is silent.
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayOnce(source->clip, source, 1);
}

}  // namespace Kestrune
