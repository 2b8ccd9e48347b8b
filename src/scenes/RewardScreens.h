#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

struct MainSceneUI;

// The loyalty bar and the daily drop's claim control on the Main screen, the daily reward dialog, and
// the supply exchange popup with its button on the currency bar. Call after the screens are registered.
void BuildRewardScreens(engine::GameObject* uiRoot, const MainSceneUI& ui);

}  // namespace Kestrune
