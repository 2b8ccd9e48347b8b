#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class MenuUI;
class UIView;

// The world screen (menu button and bottom-left panel), its chest-slot variant and the follow screen.
UIView* BuildMainScreen(engine::GameObject* screens);
UIView* BuildMainToggleScreen(engine::GameObject* screens);
UIView* BuildFollowScreen(engine::GameObject* screens);
// A button on a screen's first panel group that goes back to the world screen, also with the back key.
void AddReturnToMainButton(UIView* view);

// The main menu popup with its settings and shortcuts, and the (still empty) popups it opens.
MenuUI* BuildMainMenu(engine::GameObject* uiRoot);
// The world overlays, on the UI manager's own object.
void BuildWorldOverlays(engine::GameObject* managerObject, engine::GameObject* uiRoot);

}  // namespace Kestrune
