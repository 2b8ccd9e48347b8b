#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// A part of an ability effect that circles a centre on each physics step, so it stands still while
// game time does (a quick-time event holds the time scale at 0): `speedMult` × 20 degrees a second
// about the world up axis, or the world forward axis in a vertical plane, optionally bobbing about
// the centre's height. A shock flickers: each step draws its speed and its bob from a spread.
class Circle_Around_Particle : public engine::Component {
public:
    static constexpr float DEGREES_PER_SPEED = 20;

    engine::Ref<engine::GameObject> trans;  // the node that circles; its own when unset
    int dir = 1;                            // authored, never read
    int speedMult = 2;
    bool up_down_motion = false;
    bool Shock_effect = false;
    float up_down_speed = 1;
    float up_down_multiply = 1;
    bool vertical_plane = false;
    float JITTER = 5;
    engine::Ref<engine::GameObject> sphereObject;  // the centre

    void OnFixedStep() override;
};

}  // namespace Kestrune
