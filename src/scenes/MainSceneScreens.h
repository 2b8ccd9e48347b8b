#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class BarDisplay;
class CurrencyUIManager;
class MainSceneUIManager;
class UIFramework;
class UIParent;

// What the rest of the scene is wired to.
struct MainSceneUI {
    MainSceneUIManager* manager = nullptr;
    CurrencyUIManager* currencyBar = nullptr;
    BarDisplay* energyBar = nullptr;
    UIParent* foodParent = nullptr;
    UIParent* goldParent = nullptr;
    UIParent* gemsParent = nullptr;
};

// The main scene's UI under its root: the UI framework with its toast and dialog templates, the
// manager with all thirteen screens registered (the Main screen with its currency bar, energy bar
// and player level), the level-up popup and the screenshot panels.
MainSceneUI BuildMainSceneScreens(engine::GameObject* uiRoot);
// The UI framework with its toast and dialog templates, under `uiRoot`.
UIFramework* BuildFramework(engine::GameObject* uiRoot);

}  // namespace Kestrune
