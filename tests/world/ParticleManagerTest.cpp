/*
 * Spawns particle effects through the manager and follows the resulting objects over simulated
 * time: whose child they become, how they are oriented and when they remove themselves. Effects
 * come from templates looked up by catalogue name, so the last test points the library at an empty
 * directory to see the failure path. Lifetimes are measured by running the fixture's clock to just
 * before and just after the expected end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TempDir.h"
#include "world/ParticleManager.h"

namespace {

using namespace Kestrune;
using engine::GameObject;

class ParticleManagerTest : public test::EngineFixture {
protected:
    ParticleManagerTest() {
        Build([this] { manager = Create("ParticleManager")->AddComponent<ParticleManager>(); });
    }
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, EveryCatalogueValueHasATemplateOfItsName) {
    for (int i = 0; i < static_cast<int>(PARTICLE_EFFECT_NAMES.size()); ++i) {
        // The optional is dereferenced unchecked, so each index below the size of the name table
        // has to convert; the values 31 and -1 below must give an empty one.
        const auto kind = *ToParticleEffects(i);
        const auto* effect = ParticleManager::GetParticleEffectTemplate(kind);
        ASSERT_TRUE(effect) << PARTICLE_EFFECT_NAMES[i];
    }
    EXPECT_FALSE(ToParticleEffects(31));
    EXPECT_FALSE(ToParticleEffects(-1));
    EXPECT_EQ(ParticleEffectName(ParticleEffects::WolfSpirit), "WolfSpirit");
    EXPECT_EQ(ParticleManager::Instance(), manager);
}

// WolfLevelUp plays once for 3 s; Shield loops.
TEST_F(ParticleManagerTest, APointEffectSitsUnderTheManagerAndGoesWhenItsTimeIsUp) {
    struct Case {
        ParticleEffects kind;
        float duration;
        double gone;  // seconds after which it is removed; 0: stays
    };
    // A duration of 0 leaves the effect's own length in force, while a positive one replaces it:
    // WolfLevelUp is cut from 3 s to 1 s, and the looping Shield ends after 2 s instead of
    // staying.
    const Case cases[] = {
        {ParticleEffects::WolfLevelUp, 0, 3.0},
        {ParticleEffects::WolfLevelUp, 1.0f, 1.0},
        {ParticleEffects::Shield, 0, 0},
        {ParticleEffects::Shield, 2.0f, 2.0},
    };
    for (const Case& c : cases) {
        engine::ParticleSystem* system = manager->SpawnParticle(c.kind, engine::Vector3(1, 2, 3), c.duration);
        ASSERT_TRUE(system);
        // The Ref turns false once the object is destroyed, so it can still be tested after
        // removal, when a plain pointer would dangle.
        engine::Ref<GameObject> effect = &system->Owner();
        EXPECT_EQ(effect->transform.Parent(), &manager->Owner().transform);
        EXPECT_EQ(effect->transform.Position(), engine::Vector3(1, 2, 3));
        EXPECT_TRUE(system->IsPlaying());
        const double until = c.gone > 0 ? c.gone : 10.0;
        // The two runs bracket the end by 0.05 s on each side. For 3 s the effect must exist at
        // 2.95 s and be gone at 3.05 s; a staying effect is checked at 9.95 s and 10.05 s.
        RunFor(until - 0.05);
        EXPECT_TRUE(effect) << ParticleEffectName(c.kind) << " " << c.duration;
        RunFor(0.1);
        EXPECT_EQ(static_cast<bool>(effect), c.gone == 0) << ParticleEffectName(c.kind) << " " << c.duration;
        // The endless Shield has to be removed by hand, or it would live on into the next case.
        if (effect) engine::Destroy(effect.Get());
        RunFrames(1);
    }
}

TEST_F(ParticleManagerTest, APinnedEffectFollowsItsObjectAndStandsUpAsItDoes) {
    GameObject* target = Create("Wolf");
    target->transform.SetPosition(engine::Vector3(4, 0, 0));
    // The roll of 90 degrees tips the target's up axis away from world up, so copying the target's
    // pose and standing upright give different results below.
    target->transform.SetEulerAngles(engine::Vector3(0, 0, 90));

    engine::ParticleSystem* pinned =
        manager->SpawnStationaryParticle(ParticleEffects::Heal, *target, engine::Vector3(0), true);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->Owner().transform.Parent(), &target->transform);
    EXPECT_NEAR(glm::distance(pinned->Owner().transform.Position(), engine::Vector3(4, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(pinned->Owner().transform.Up(), target->transform.Up()), 0, 1e-4);

    // With the last argument false the effect hangs under the manager, and the position is a world
    // point: it stays at (0, 1, 0) although the target is at x = 4.
    engine::ParticleSystem* breath = manager->SpawnStationaryParticle(ParticleEffects::FireBreath, *target,
                                                                      engine::Vector3(0, 1, 0), false);
    ASSERT_TRUE(breath);
    EXPECT_EQ(breath->Owner().transform.Parent(), &manager->Owner().transform);
    EXPECT_EQ(breath->Owner().transform.Position(), engine::Vector3(0, 1, 0));
    EXPECT_NEAR(glm::distance(breath->Owner().transform.Forward(), target->transform.Forward()), 0, 1e-4);

    engine::ParticleSystem* rain =
        manager->SpawnStationaryParticle(ParticleEffects::FlamingRain, *target, engine::Vector3(0), false);
    ASSERT_TRUE(rain);
    EXPECT_NEAR(glm::distance(rain->Owner().transform.Up(), engine::Vector3(0, 1, 0)), 0, 1e-4)
        << "rain falls straight down whatever the target's pose";

    engine::Ref<GameObject> heal = &pinned->Owner();
    // Nothing touches the effect itself here; being a child of the target is what carries it from
    // x = 4 to x = 9.
    target->transform.SetPosition(engine::Vector3(9, 0, 0));
    EXPECT_NEAR(glm::distance(heal->transform.Position(), engine::Vector3(9, 0, 0)), 0, 1e-4);
    RunFor(10);
    EXPECT_FALSE(heal) << "a one-shot effect removes itself";
}

TEST_F(ParticleManagerTest, AMissingTemplateLogsAndGivesNone) {
    const test::TempDir empty;
    // The directory has to change before the first spawn of this test, so that the lookups find no
    // template.
    engine::ParticleEffectLibrary::SetDirectory(empty.Path());
    GameObject* target = Create("Wolf");
    EXPECT_EQ(manager->SpawnParticle(ParticleEffects::WolfLevelUp, engine::Vector3(0), 0), nullptr);
    EXPECT_EQ(manager->SpawnStationaryParticle(ParticleEffects::Poison, *target, engine::Vector3(0), true),
              nullptr);
    EXPECT_EQ(ParticleManager::GetParticleEffectTemplate(ParticleEffects::Heal), nullptr);
    EXPECT_TRUE(log.HasSubstring("WolfLevelUp"));
    // A failed spawn must not leave an empty object behind, neither under the manager nor under
    // the target.
    EXPECT_EQ(manager->Owner().transform.ChildCount(), 0);
    EXPECT_EQ(target->transform.ChildCount(), 0);
}

}  // namespace
