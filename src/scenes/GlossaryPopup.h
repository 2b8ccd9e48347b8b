#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class PopupWindow;

// The glossary of the main menu: the wolf catalogue with its detail panel, and the ability tab.
PopupWindow* BuildGlossaryPopup(engine::GameObject* uiRoot);

}  // namespace Kestrune
