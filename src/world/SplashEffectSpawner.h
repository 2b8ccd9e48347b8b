#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "locomotion/ISplashEffectSpawner.h"
#include "world/WaterBox.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Splashes under the walking bodies: the water boxes of every object tagged "Water", and a front and a
// rear splash on the surface when a body in one of them has moved enough since its last.
class SplashEffectSpawner : public engine::Component, public ISplashEffectSpawner {
public:
    static constexpr double REAR_SPLASH_DELAY = 0.1;
    static constexpr double SPLASH_LIFETIME = 1;

    std::string splashEffect = "Splash";
    std::string splashEffectBig = "SplashBig";
    std::vector<WaterBox> waterBoundsList;

    void OnBegin() override;
    bool InWater(AnimalMovementSounds& animal) override;

    // The two splashes of a body at `point` on the surface: the front one a frame later, the rear one
    // 0.1 s later, each removed a second after it is made. Runs on `owner`'s routines.
    static void SpawnSplashes(engine::Component& owner, const std::string& splash,
                              const engine::Vector3& point, const engine::Vector3& forward, float frontOffset,
                              float rearOffset, engine::GameObject* parent);

private:
    engine::Ref<engine::GameObject> splashEffectParent;
};

}  // namespace Kestrune
