#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIView;

// The Breed screen under the screens container: the two wolf pickers, the predicted child, the
// pending child's details, and the stage with its three display places and the breeding controller.
UIView* BuildBreedScreen(engine::GameObject* screens);

// The picker's panel template, shared by every screen that picks wolves.
void RegisterWolfPickerTemplate();
class CharacterSelectUI;
class ChildrenDisplayPanel;
// A wolf picker in a container of its own that moves in and out as one.
CharacterSelectUI* BuildWolfPicker(engine::GameObject* parent, const char* name);
// The predicted-child panel with its priced action button.
ChildrenDisplayPanel* BuildChildPanel(engine::GameObject* parent);

}  // namespace Kestrune
