#pragma once

namespace engine {
class Component;
}

namespace Kestrune {

// The battle state's camera, which the chest-slot screen shows during a battle.
// Implemented by the subsystem that owns the battle state.
class IBattleCameraSource {
public:
    virtual ~IBattleCameraSource() = default;
    // Switched with SetEnabled; none when the battle has no camera.
    virtual engine::Component* BattleCamera() const = 0;
};

}  // namespace Kestrune
