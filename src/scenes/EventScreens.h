#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

struct MainSceneUI;

// The limited-time event popup with the chain it runs (assets/timed_events.json) and its templates,
// and the event button with its alert badge on the Main screen. Call after the screens are registered.
void BuildEventScreens(engine::GameObject* uiRoot, const MainSceneUI& ui);

}  // namespace Kestrune
