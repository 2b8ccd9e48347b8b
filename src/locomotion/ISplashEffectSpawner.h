#pragma once

namespace Kestrune {

class AnimalMovementSounds;

// The water splash service as walking bodies see it: whether a body stands in water. Asking may spawn
// the body's splashes when its splash gate opens (AnimalMovementSounds::CanSpawnSplash).
class ISplashEffectSpawner {
public:
    virtual ~ISplashEffectSpawner() = default;
    virtual bool InWater(AnimalMovementSounds& animal) = 0;
};

}  // namespace Kestrune
