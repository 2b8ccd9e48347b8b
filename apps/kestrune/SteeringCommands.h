#pragma once

#include <string>

#include "engine/Math.h"

namespace kestrune_app {

class FrontEnd;

// The on-screen joystick's line in `look`: where it is, what it reads, how to steer with it.
void InstallSteering(FrontEnd& frontEnd);

// Moves the finger `press` put down to a screen point in `steps` equal moves, a frame apart.
void MoveHeldFinger(FrontEnd& frontEnd, engine::Vector2 to, int steps);

// A line on what a touch of the world does in the joystick style; empty in tap navigation.
std::string JoystickStyleTouchNote();

}  // namespace kestrune_app
