/*
 * Turns the knob's local offset into a shaped two-axis value.
 */
#include "world/TouchJoystick.h"

#include <cmath>

#include "engine/GameObject.h"
#include "world/JoyDragDrop.h"

namespace Kestrune::CharacterControl {

namespace {

// Shapes the magnitude and restores the sign, as pow gives NaN for a negative base with a
// fractional exponent; -0.5 at power 2 becomes -0.25.
float Shaped(float value, float power) {
    return std::copysign(std::pow(std::fabs(value), power), value);
}

}  // namespace

void TouchJoystick::OnCreate() {
    if (JoyDragDrop* knob = stick.Get()) knob->range = range;
}

engine::Vector3 TouchJoystick::GetAxis() const {
    const JoyDragDrop* knob = stick.Get();
    if (!knob || range <= 0) return {0, 0, 0};
    const engine::Vector3 p = knob->OwnerTransform().LocalPosition() / range;
    // The dead zone is round: (0.08, 0.08) has length 0.113 and passes 0.1.
    if (glm::length(engine::Vector2(p.x, p.y)) <= deadzone) return {0, 0, 0};
    return {Shaped(p.x, power), Shaped(p.y, power), 0};
}

bool TouchJoystick::GetPressed() const {
    const JoyDragDrop* knob = stick.Get();
    return knob && knob->pressed;
}

}  // namespace Kestrune::CharacterControl
