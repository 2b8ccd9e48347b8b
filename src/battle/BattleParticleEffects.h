#pragma once

#include <vector>

#include "battle/IAbilityEffects.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class BattleAbility;
class BattleEntityController;
class RayParticle;

// The abilities' effects on the scene's `ParticleManager`: hit effects at a point, effects pinned to a
// combatant that land when a third of their duration has run, rays that land when they reach their
// target. With no manager, or an effect without a template, the effect lands at once, so the action
// still ends. The battle scene's services register it as engine::Service<IAbilityEffects>.
class BattleParticleEffects : public IAbilityEffects {
public:
    void SpawnHitEffect(const engine::Vector3& point) override;
    void SpawnPinned(ParticleEffects kind, IBattleCombatant& target, std::optional<engine::Vector3> spawnPos,
                     bool asChildOfTarget, std::optional<engine::Vector3> lookAt,
                     PinnedLanded landed) override;
    void SpawnRay(ParticleEffects kind, IBattleCombatant& caster, IBattleCombatant& target,
                  RayLanded landed) override;

    // The ray one unit in front of the caster, aimed at where the target stands; null without a
    // manager or a template.
    static RayParticle* SpawnRayParticle(ParticleEffects kind, BattleEntityController& caster,
                                         BattleEntityController& target);
    // An ability played between two bodies (the ability screens): a ray ability's ray; the heal, shield
    // and leader effects on the caster; every other effect on the target. Null when nothing was made.
    static engine::GameObject* DisplayAbilityParticle(const BattleAbility& ability,
                                                      BattleEntityController& caster,
                                                      BattleEntityController& target);

private:
    // Connections of effects still in flight; one that landed or went is dropped on the next spawn.
    std::vector<engine::Connection> pending_;
    void Prune();
};

}  // namespace Kestrune
