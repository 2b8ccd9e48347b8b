#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class CutsceneController;
class PopupWindow;

// The main scene's cutscene player: its director and cameras, the parents of what it builds, the
// black fade, the story dialogue screen and the intro's skip button and logos under the UI root.
CutsceneController* BuildCutscenes(engine::GameObject* uiRoot);
// The replay menu the main menu's "Cutscenes" entry opens: four entries and the page buttons.
PopupWindow* BuildWatchCutscenesMenu(engine::GameObject* uiRoot);

}  // namespace Kestrune
