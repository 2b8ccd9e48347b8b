/*
 * Adds up movement and time every frame, in or out of water, and makes a pair of splashes once the
 * object is in water and both sums are over their limits. Both then restart from zero.
 */
#include "world/Splasher.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "world/SplashEffectSpawner.h"

namespace Kestrune {

void Splasher::EnterWater(const WaterBox& box) {
    inWater = true;
    currentWaterBounds = box;
}

void Splasher::ExitWater() {
    inWater = false;
}

void Splasher::OnBegin() {
    // Otherwise the first frame would count the distance from the origin as movement.
    previousPosition = OwnerTransform().Position();
}

void Splasher::OnFrame() {
    const engine::Vector3 position = OwnerTransform().Position();
    timeSinceLastSplash += engine::Time::DeltaTime();
    // Sums squared steps: four steps of 0.1 give 0.04, not 0.16.
    movementSinceLastSplash += glm::dot(position - previousPosition, position - previousPosition);
    previousPosition = position;
    if (!inWater || movementSinceLastSplash <= MIN_MOVEMENT_FOR_SPLASH ||
        timeSinceLastSplash <= MIN_TIME_FOR_SPLASH)
        return;
    const engine::Vector3 point{position.x, currentWaterBounds.Top(), position.z};
    SplashEffectSpawner::SpawnSplashes(*this, splashToUse, point, OwnerTransform().Forward(),
                                       frontSplashOffset, rearSplashOffset, nullptr);
    movementSinceLastSplash = 0;
    timeSinceLastSplash = 0;
}

}  // namespace Kestrune
