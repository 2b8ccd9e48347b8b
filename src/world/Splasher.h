#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "world/WaterBox.h"

namespace Kestrune {

// Splashes under an object that is not a walking body, while a water trigger says it is in water.
class Splasher : public engine::Component {
public:
    static constexpr float MIN_MOVEMENT_FOR_SPLASH = 0.08f;  // squared distance since the last splash
    static constexpr float MIN_TIME_FOR_SPLASH = 0.6f;

    float frontSplashOffset = 1;
    float rearSplashOffset = 0;
    std::string splashToUse = "Splash";

    bool InWater() const { return inWater; }
    void EnterWater(const WaterBox& box);
    void ExitWater();

    void OnBegin() override;
    void OnFrame() override;

private:
    bool inWater = false;
    engine::Vector3 previousPosition{0, 0, 0};
    float movementSinceLastSplash = 0;
    float timeSinceLastSplash = 0;
    WaterBox currentWaterBounds;
};

}  // namespace Kestrune
