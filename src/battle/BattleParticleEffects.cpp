/*
 * Turns requests for ability effects into particle objects made by the ParticleManager service,
 * and tells the caller through a callback when the effect has landed. If nothing can be spawned,
 * the callback runs at once, inside the call, so code that waits for it still moves on.
 * Subscriptions to running effects collect in pending_, which is pruned at the start of every
 * pinned or ray spawn. The display path builds the same kinds of objects but reports no landing.
 */
#include "battle/BattleParticleEffects.h"

#include <memory>

#include "battle/BattleAbility.h"
#include "battle/BattleEntityController.h"
#include "battle/Circle_Around_Particle.h"
#include "battle/RayParticle.h"
#include "core/effects/ParticleManager.h"
#include "core/effects/StationaryParticle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrune {

namespace {
// Effect parts that circle their effect's centre, as authored: the thunder blast's bolt flickers
// round its target a unit out.
struct CirclingPart {
    ParticleEffects effect;
    const char* part;
    float radius;
    bool shock;
};
constexpr CirclingPart CIRCLING_PARTS[] = {
    {ParticleEffects::ThunderBlast, "Bolt", 1.0f, true},
};

// The loop goes on after a match, so one effect may have several rows in the table. A part that
// the effect's object does not contain is skipped.
void AddCircling(ParticleEffects kind, engine::GameObject& effect) {
    for (const CirclingPart& circling : CIRCLING_PARTS) {
        if (circling.effect != kind) continue;
        engine::Transform* node = effect.transform.Find(circling.part);
        if (!node) continue;
        // The part starts its circle on the local x axis: the bolt, with radius 1, is placed at
        // (1, 0, 0).
        node->SetLocalPosition({circling.radius, 0, 0});
        auto* part = node->Owner().AddComponent<Circle_Around_Particle>();
        part->sphereObject = &effect;
        part->Shock_effect = circling.shock;
    }
}
}  // namespace

void BattleParticleEffects::Prune() {
    // Connections that are still live must stay, because their effects have yet to report a
    // landing.
    std::erase_if(pending_, [](const engine::Connection& c) { return !c.Connected(); });
}

void BattleParticleEffects::SpawnHitEffect(const engine::Vector3& point) {
    // Without a manager the hit is simply not drawn; there is no callback to answer here.
    if (ParticleManager* manager = engine::Service<ParticleManager>::Find())
        manager->SpawnParticle(ParticleEffects::ClawAttack, point, 0);
}

void BattleParticleEffects::SpawnPinned(ParticleEffects kind, IBattleCombatant& target,
                                        std::optional<engine::Vector3> spawnPos, bool asChildOfTarget,
                                        std::optional<engine::Vector3> lookAt, PinnedLanded landed) {
    Prune();
    ParticleManager* manager = engine::Service<ParticleManager>::Find();
    // An effect needs a game object to be spawned on, which only a BattleEntityController gives
    // here. Any other kind of combatant ends up on the null path below and lands at once.
    auto* body = dynamic_cast<BattleEntityController*>(&target);
    StationaryParticle* effect =
        manager && body
            ? manager->SpawnStationaryParticle(kind, body->Owner(),
                                               spawnPos.value_or(engine::Vector3(0, 0, 0)), asChildOfTarget)
            : nullptr;
    if (!effect) {
        // This runs before SpawnPinned returns, so the callback must accept a null particle system
        // and must not count on being called later.
        landed(nullptr);
        return;
    }
    if (lookAt) effect->OwnerTransform().LookAt(*lookAt);
    AddCircling(kind, effect->Owner());
    // The flag lets the blow land once even if Finished is raised again. It is shared because a
    // non-mutable lambda cannot change a captured bool, and because copies of the handler must see
    // the same flag. It is set before the callback runs, so a nested raise is ignored too.
    auto once = std::make_shared<bool>(false);
    pending_.push_back(effect->Finished.Subscribe([landed, once](StationaryParticle& finished) {
        if (*once) return;
        *once = true;
        landed(finished.particleSystem.Get());
    }));
}

void BattleParticleEffects::SpawnRay(ParticleEffects kind, IBattleCombatant& caster, IBattleCombatant& target,
                                     RayLanded landed) {
    Prune();
    auto* from = dynamic_cast<BattleEntityController*>(&caster);
    auto* to = dynamic_cast<BattleEntityController*>(&target);
    // Both combatants must be controllers, since the ray starts from one body and is aimed at the
    // other.
    RayParticle* ray = from && to ? SpawnRayParticle(kind, *from, *to) : nullptr;
    if (!ray) {
        // With no ray to report where it arrived, the target's own position serves as the point of
        // impact.
        landed(target, target.Position());
        return;
    }
    // The blow's landing checks whether its target is gone before it touches it, so a ray that arrives
    // after its target's body went still ends the action.
    IBattleCombatant* aimed = &target;
    // The target is captured as a plain pointer, so the object must still exist when the ray
    // arrives, even if the combatant is already out of the fight.
    pending_.push_back(ray->ReachedTarget.Subscribe(
        [landed, aimed](RayParticle& arrived) { landed(*aimed, arrived.OwnerTransform().Position()); }));
}

RayParticle* BattleParticleEffects::SpawnRayParticle(ParticleEffects kind, BattleEntityController& caster,
                                                     BattleEntityController& target) {
    ParticleManager* manager = engine::Service<ParticleManager>::Find();
    if (!manager) return nullptr;
    // A caster at (0, 0, -5) that faces along +z sends its ray from (0, 0, -4).
    engine::ParticleSystem* system = manager->SpawnParticle(kind, caster.Position() + caster.Forward(), 0);
    if (!system) return nullptr;
    auto* ray = system->Owner().AddComponent<RayParticle>();
    ray->SetTarget(target, engine::Vector3(0, 0, 0));
    return ray;
}

engine::GameObject* BattleParticleEffects::DisplayAbilityParticle(const BattleAbility& ability,
                                                                  BattleEntityController& caster,
                                                                  BattleEntityController& target) {
    const Ability& data = ability.Data();
    // Rays are handled first because they need both bodies; the effects below are spawned on a
    // single one.
    if (data.Class() == AbilityClass::Ray) {
        RayParticle* ray = SpawnRayParticle(data.EffectType(), caster, target);
        return ray ? &ray->Owner() : nullptr;
    }
    ParticleManager* manager = engine::Service<ParticleManager>::Find();
    if (!manager) return nullptr;
    const AbilityClass kind = data.Class();
    BattleEntityController& on =
        kind == AbilityClass::Heal || kind == AbilityClass::Shield || kind == AbilityClass::Leader ? caster
                                                                                                   : target;
    // Unlike SpawnPinned's fallback to the zero vector, the body's own position is passed, and the
    // effect is not made a child of the body.
    StationaryParticle* effect =
        manager->SpawnStationaryParticle(data.EffectType(), on.Owner(), on.Position(), false);
    if (!effect) return nullptr;
    AddCircling(data.EffectType(), effect->Owner());
    return &effect->Owner();
}

}  // namespace Kestrune
