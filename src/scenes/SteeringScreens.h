#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class MainSceneUIManager;
class UIView;

// The follow view's movement panel (speed selector, howl, emote, flight, lie down), as a panel group
// of the view.
void BuildMovementPanel(UIView* followView);

// The on-screen joystick over the world screens, with the steering that reads it.
void BuildJoystick(engine::GameObject* uiRoot, const MainSceneUIManager& manager);

// Where the joystick sits, in UI pixels from the lower left, and how far its knob reaches.
inline constexpr float JOYSTICK_X = 160;
inline constexpr float JOYSTICK_Y = 160;

}  // namespace Kestrune
