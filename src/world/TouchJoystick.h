#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Kestrune::CharacterControl {

class JoyDragDrop;

// The on-screen joystick: reads its knob's offset as a two-axis deflection, zero inside the dead zone.
class TouchJoystick : public engine::Component {
public:
    // Editor data.
    engine::Ref<JoyDragDrop> stick;
    float deadzone = 0.1f;
    float range = 50;  // knob offset, in the widget's local units, read as full deflection
    float power = 1;   // exponent on each axis
    bool keyboardOverride = false;
    int stickChannel = 0;

    // (x, y, 0), each axis within [-1, 1].
    engine::Vector3 GetAxis() const;
    bool GetPressed() const;

    void OnCreate() override;
};

}  // namespace Kestrune::CharacterControl
