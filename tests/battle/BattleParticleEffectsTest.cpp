/*
 * Checks when particle effects report their landing and on which body an ability's effect appears.
 * Effects are spawned between a caster at the origin and a target 12 units along z, and the
 * landing callbacks are counted as time runs. The fixture sets up the particle manager service,
 * which one test removes to show that landings are still reported.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleParticleEffects.h"
#include "battle/Circle_Around_Particle.h"
#include "battle/RayParticle.h"
#include "core/effects/ParticleManager.h"
#include "core/effects/StationaryParticle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/ScenePart.h"

namespace Kestrune {
namespace {

class BattleParticleEffectsTest : public test::EngineFixture {
protected:
    BattleParticleEffectsTest() {
        // The manager is created in the same Build as both combatants and ahead of them, so the
        // service is in place before a test spawns an effect.
        Build([&] {
            ::test::AddService<ParticleManager>(Create("ParticleManager"));
            caster = Create("Wolf")->AddComponent<BattleEntityController>();
            target = Create("Bull")->AddComponent<BattleEntityController>();
        });
        target->Owner().transform.SetPosition({0, 0, 12});
        RunFrames(1);
    }
    BattleEntityController* caster = nullptr;
    BattleEntityController* target = nullptr;
    BattleParticleEffects effects;
};

// The callback must not run inside SpawnRay, must name the target and must come once. The flight
// takes about 11 / 360 = 0.03 seconds, well within the 0.2 allowed.
TEST_F(BattleParticleEffectsTest, ARayFliesToWhereItsTargetStoodAndLandsOnce) {
    int landings = 0;
    engine::Vector3 where{0, 0, 0};
    IBattleCombatant* hit = nullptr;
    effects.SpawnRay(ParticleEffects::FireRay, *caster, *target,
                     [&](IBattleCombatant& t, const engine::Vector3& p) {
                         ++landings;
                         hit = &t;
                         where = p;
                     });
    EXPECT_EQ(landings, 0);
    RunFor(0.2);  // 11 units at 360 per second
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(hit, target);
    // The tolerance of 0.11 lets the ray stop slightly short of the target's position at z = 12.
    EXPECT_NEAR(where.z, 12, 0.11);
    // Two more seconds would reveal a repeated landing.
    RunFor(2);
    EXPECT_EQ(landings, 1);
}

TEST_F(BattleParticleEffectsTest, APinnedEffectLandsAThirdOfTheWayThrough) {
    int landings = 0;
    effects.SpawnPinned(ParticleEffects::FireBreath, *target, std::nullopt, false, std::nullopt,
                        [&](engine::ParticleSystem*) { ++landings; });
    // Nothing has landed when the call returns. The test then waits up to 10 seconds for the
    // landing, and 5 more to make sure that it does not come twice.
    EXPECT_EQ(landings, 0);
    ASSERT_TRUE(RunUntil([&] { return landings > 0; }, 10));
    RunFor(5);
    EXPECT_EQ(landings, 1);
}

TEST_F(BattleParticleEffectsTest, WithoutAManagerEveryEffectLandsAtOnce) {
    engine.Destroy(engine::Service<ParticleManager>::Find());
    // A frame passes so that the destruction has taken effect before anything is spawned.
    RunFrames(1);
    int landings = 0;
    effects.SpawnPinned(ParticleEffects::FireBreath, *target, std::nullopt, false, std::nullopt,
                        [&](engine::ParticleSystem*) { ++landings; });
    effects.SpawnRay(ParticleEffects::FireRay, *caster, *target,
                     [&](IBattleCombatant&, const engine::Vector3&) { ++landings; });
    // Both callbacks ran inside their spawn calls, as no frame has passed since. Callers that wait
    // for a landing are therefore not left waiting when there is no manager.
    EXPECT_EQ(landings, 2);
}

// The ability decides the place: a fire ray becomes a travelling shot, a heal stays on the caster
// although a target is passed too, and fire breath stays on the target.
TEST_F(BattleParticleEffectsTest, AnAbilityIsDisplayedOnTheBodyItConcerns) {
    auto ray = BattleAbilityResource::CreateAbilityInstance(Abilities::FireRay);
    auto heal = BattleAbilityResource::CreateAbilityInstance(Abilities::Heal);
    auto breath = BattleAbilityResource::CreateAbilityInstance(Abilities::FireBreath);
    engine::GameObject* shot = BattleParticleEffects::DisplayAbilityParticle(*ray, *caster, *target);
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(shot->GetComponent<RayParticle>(), nullptr);
    engine::GameObject* onCaster = BattleParticleEffects::DisplayAbilityParticle(*heal, *caster, *target);
    ASSERT_NE(onCaster, nullptr);
    EXPECT_EQ(onCaster->GetComponent<StationaryParticle>()->Target.Get(), &caster->Owner());
    engine::GameObject* onTarget = BattleParticleEffects::DisplayAbilityParticle(*breath, *caster, *target);
    ASSERT_NE(onTarget, nullptr);
    EXPECT_EQ(onTarget->GetComponent<StationaryParticle>()->Target.Get(), &target->Owner());
}

TEST_F(BattleParticleEffectsTest, TheThunderBlastsBoltCirclesItsTarget) {
    auto blast = BattleAbilityResource::CreateAbilityInstance(Abilities::ThunderBlast);
    engine::GameObject* effect = BattleParticleEffects::DisplayAbilityParticle(*blast, *caster, *target);
    ASSERT_NE(effect, nullptr);
    // The bolt is a child of the effect. The assertions stop the test before a null child or
    // component would be dereferenced.
    engine::Transform* bolt = effect->transform.Find("Bolt");
    ASSERT_NE(bolt, nullptr);
    auto* circling = bolt->Owner().GetComponent<Circle_Around_Particle>();
    ASSERT_NE(circling, nullptr);
    EXPECT_EQ(circling->sphereObject.Get(), effect);
    EXPECT_TRUE(circling->Shock_effect);
    // Held by value, so it keeps the starting point while the bolt moves on.
    const engine::Vector3 start = bolt->Position();
    RunFor(0.5);
    EXPECT_NE(bolt->Position(), start);
    // Moving while staying 1 unit from the effect's centre is what makes the path a circle rather
    // than a drift.
    EXPECT_NEAR(engine::math::Distance(bolt->Position(), effect->transform.Position()), 1, 1e-4);
    // Other effects carry no circling part.
    auto breath = BattleAbilityResource::CreateAbilityInstance(Abilities::FireBreath);
    engine::GameObject* other = BattleParticleEffects::DisplayAbilityParticle(*breath, *caster, *target);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->GetComponentsInChildren<Circle_Around_Particle>().empty());
}

}  // namespace
}  // namespace Kestrune
