/*
 * Gathers the boxes of tagged water objects in OnBegin, then tells whether an animal is in one of
 * them, making splashes as a side effect of that question. The boxes are a snapshot: water moved
 * or added later is not seen. Splash points are fixed at the moment of the call, while the objects
 * are made afterwards by delayed actions.
 */
#include "world/SplashEffectSpawner.h"

#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "locomotion/AnimalMovementSounds.h"

namespace Kestrune {

namespace {

void SpawnOne(const std::string& splash, const engine::Vector3& at, engine::Ref<engine::GameObject> parent) {
    engine::GameObject* effect = engine::Prefabs::Instantiate(splash, parent.Get());
    if (!effect) return;
    effect->transform.SetPosition(at);
    effect->transform.SetRotation(engine::math::Identity());
    engine::Destroy(effect, SplashEffectSpawner::SPLASH_LIFETIME);
}

}  // namespace

void SplashEffectSpawner::OnBegin() {
    waterBoundsList.clear();
    for (engine::GameObject* water : Owner().OwnerEngine().FindGameObjectsWithTag("Water")) {
        WaterBox box;
        if (WaterBox::FromObject(*water, box)) waterBoundsList.push_back(box);
    }
}

bool SplashEffectSpawner::InWater(AnimalMovementSounds& animal) {
    const engine::Transform& body = animal.OwnerTransform();
    for (const WaterBox& box : waterBoundsList) {
        if (!box.Contains(body.Position())) continue;
        // A body with no splash due is still in water, so the return below stays outside this
        // check.
        if (animal.CanSpawnSplash()) {
            if (!splashEffectParent) splashEffectParent = engine::CreateObject("SplashParent");
            // Takes the height from the water and not from the body, which may be well below the
            // surface.
            const engine::Vector3 point{body.Position().x, box.Top(), body.Position().z};
            SpawnSplashes(*this, animal.IsRunning() ? splashEffectBig : splashEffect, point, body.Forward(),
                          animal.FrontSplashOffset(), animal.RearSplashOffset(), splashEffectParent.Get());
        }
        return true;
    }
    return false;
}

void SplashEffectSpawner::SpawnSplashes(engine::Component& owner, const std::string& splash,
                                        const engine::Vector3& point, const engine::Vector3& forward,
                                        float frontOffset, float rearOffset, engine::GameObject* parent) {
    // Wrapped before capture because the rear action looks the parent up 0.1 s later.
    const engine::Ref<engine::GameObject> under(parent);
    const engine::Vector3 front = point + forward * frontOffset;
    // Offsets of 1 and 0 put the front splash one unit ahead and the rear one on the point itself.
    const engine::Vector3 rear = point - forward * rearOffset;
    ComponentExtensions::PerformActionAfterDelay(
        owner, [splash, front, under] { SpawnOne(splash, front, under); }, 0);
    ComponentExtensions::PerformActionAfterDelay(
        owner, [splash, rear, under] { SpawnOne(splash, rear, under); },
        static_cast<float>(REAR_SPLASH_DELAY));
}

}  // namespace Kestrune
