#pragma once

#include <functional>
#include <optional>

#include "core/effects/ParticleEffects.h"
#include "engine/Math.h"

namespace engine {
class ParticleSystem;
}

namespace Kestrune {

class IBattleCombatant;

// The visual effects an ability plays. Each continuation runs once, when the effect lands; an effect
// that cannot be shown lands at once so the action still ends.
class IAbilityEffects {
public:
    using PinnedLanded = std::function<void(engine::ParticleSystem* effect)>;
    using RayLanded = std::function<void(IBattleCombatant& rayTarget, const engine::Vector3& rayPosition)>;

    virtual ~IAbilityEffects() = default;

    // A one-shot effect at a world point, gone after its own duration.
    virtual void SpawnHitEffect(const engine::Vector3& point) = 0;
    // An effect pinned to a combatant (at `spawnPos` when given, else at the combatant; under it when
    // asked; facing `lookAt` when given); lands once a third of its duration has run.
    virtual void SpawnPinned(ParticleEffects kind, IBattleCombatant& target,
                             std::optional<engine::Vector3> spawnPos, bool asChildOfTarget,
                             std::optional<engine::Vector3> lookAt, PinnedLanded landed) = 0;
    // A ray from caster to target; lands when it reaches the target.
    virtual void SpawnRay(ParticleEffects kind, IBattleCombatant& caster, IBattleCombatant& target,
                          RayLanded landed) = 0;
};

}  // namespace Kestrune
