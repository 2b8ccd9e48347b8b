#pragma once

#include "core/effects/ParticleEffects.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Service.h"

namespace engine {
class GameObject;
class ParticleSystem;
struct ParticleEffectTemplate;
}  // namespace engine

namespace Kestrune {

class StationaryParticle;

// The main scene's visual effects: creates an effect of the catalogue at a point or pinned to an
// object, plays its own sound and removes it once it is over. A missing template logs an error and
// gives null; callers go on without the effect.
class ParticleManager : public engine::Component {
public:
    // Null when the catalogue value has no template.
    static const engine::ParticleEffectTemplate* GetParticleEffectTemplate(ParticleEffects kind);

    // Under the manager at the world point. A duration other than 0 removes it after that long; with
    // 0 a one-shot effect goes after its own duration and a looping one stays for its owner to remove.
    engine::ParticleSystem* SpawnParticle(ParticleEffects kind, const engine::Vector3& point, float duration);
    // On an object: at `spawnPos` unless that is the zero point (then at the object), under the object
    // when asked (else under the manager), standing up as the object does (breaths also face its
    // way). Its StationaryParticle targets the object and removes a one-shot effect once it finished.
    StationaryParticle* SpawnStationaryParticle(ParticleEffects kind, engine::GameObject& target,
                                                const engine::Vector3& spawnPos, bool spawnAsChildOfTarget);

private:
    static void PlaySound(engine::GameObject& effect);
};

}  // namespace Kestrune
