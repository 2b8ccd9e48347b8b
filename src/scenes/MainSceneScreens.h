#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class MainSceneUIManager;

// The main scene's UI under its root: the UI framework with its toast and dialog templates, the
// manager with all thirteen screens registered, and the screenshot panels. Returns the manager.
MainSceneUIManager* BuildMainSceneScreens(engine::GameObject* uiRoot);

}  // namespace Kestrune
