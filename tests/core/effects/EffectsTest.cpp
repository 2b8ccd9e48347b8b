/*
 * Checks the ground-normal lookup, the turning of an effect to face along that normal, and the
 * setters that change particle system settings. Slabs with box colliders serve as terrain, and
 * directions are compared by distance within a small tolerance because rotations pass through
 * floating-point arithmetic.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/effects/EffectsUtiliity.h"
#include "core/effects/ParticleSystemExtensions.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace Kestrune;
using engine::Vector3;

class EffectsTest : public test::EngineFixture {
protected:
    // A wide flat slab at `at`, turned about z by `tilt` degrees.
    engine::GameObject* Ground(const Vector3& at, float tilt, int layer = 0) {
        auto* ground = Create("Ground");
        ground->transform.SetPosition(at);
        ground->transform.SetEulerAngles(Vector3(0, 0, tilt));
        ground->SetLayer(layer);
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(100, 1, 100));
        return ground;
    }
    static float Gap(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }
};

TEST_F(EffectsTest, TheTerrainNormalIsTheFirstSurfaceBelowWithoutALengthLimit) {
    EXPECT_LT(Gap(EffectsUtiliity::GetTerrainNormal(Vector3(0, 10, 0)), Vector3(0, 1, 0)), 1e-5f)
        << "nothing below: straight up";

    auto* slope = Ground(Vector3(0, -500, 0), 30);
    // It lies between the query point at y 10 and the slope at y -500, so a ray that stopped here
    // would give a normal tilted 60 degrees instead of 30.
    Ground(Vector3(0, 5, 0), 60, 2);  // "Ignore Raycast": rays pass through it
    const Vector3 normal = EffectsUtiliity::GetTerrainNormal(Vector3(0, 10, 0));
    EXPECT_LT(Gap(normal, slope->transform.Up()), 1e-4f);
    // At 30 degrees the slope's low edge reaches only about 25 below its centre, near y -525.
    EXPECT_LT(Gap(EffectsUtiliity::GetTerrainNormal(Vector3(0, -600, 0)), Vector3(0, 1, 0)), 1e-5f)
        << "the slab is above this point";
}

TEST_F(EffectsTest, AnEffectLaidOnTheGroundFacesAlongItsNormal) {
    auto* ground = Ground(Vector3(0, 0, 0), 0);
    auto* marker = Create("Marker");
    marker->transform.SetPosition(Vector3(0, 3, 0));
    EffectsUtiliity::UpdateEffectRotation(marker->transform);
    EXPECT_LT(Gap(marker->transform.Forward(), Vector3(0, 1, 0)), 1e-4f);

    ground->transform.SetEulerAngles(Vector3(25, 0, 0));
    // The marker starts with a turn of its own, which must not affect the result. No frame runs in
    // between, so the lookup has to see the collider's new pose at once.
    marker->transform.SetEulerAngles(Vector3(0, 70, 0));
    EffectsUtiliity::UpdateEffectRotation(marker->transform);
    EXPECT_LT(Gap(marker->transform.Forward(), ground->transform.Up()), 1e-4f);
}

TEST_F(EffectsTest, ParticleSettingsReachInactiveChildrenOnlyWhenAsked) {
    auto* root = Create("Effect");
    auto* system = root->AddComponent<engine::ParticleSystem>();
    auto* child = Create("Sparks", root);
    auto* childSystem = child->AddComponent<engine::ParticleSystem>();
    child->SetActive(false);

    ParticleSystemExtensions::SetLoop(*system, false, false);
    EXPECT_FALSE(system->main.loop);
    // A new system loops by default, so true here means the inactive child was skipped.
    EXPECT_TRUE(childSystem->main.loop);
    ParticleSystemExtensions::SetLoop(*system, false, true);
    EXPECT_FALSE(childSystem->main.loop);

    ParticleSystemExtensions::SetSimulationSpeed(*system, 3);
    ParticleSystemExtensions::SetEmissionRateOverTime(*system, 2.5f);
    EXPECT_EQ(system->main.simulationSpeed, 3.0f);
    EXPECT_EQ(system->emission.rateOverTime, 2.5f);
    EXPECT_EQ(childSystem->main.simulationSpeed, 1.0f);
}

}  // namespace
