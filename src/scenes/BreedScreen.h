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

// The two-wolf picker the breed and evolve screens share: a picker on each side and the predicted
// result between them.
struct TwoWolfPicker {
    CharacterSelectUI* left = nullptr;
    CharacterSelectUI* right = nullptr;
    ChildrenDisplayPanel* prediction = nullptr;
};
TwoWolfPicker BuildTwoWolfPicker(engine::GameObject* parts);
// Wires the picker to a screen's group, which names its parts alike.
template <class PickerGroup>
void AttachTwoWolfPicker(PickerGroup& group, const TwoWolfPicker& picker) {
    group.leftParentSelect = picker.left;
    group.rightParentSelect = picker.right;
    group.childrenDisplay = picker.prediction;
}

}  // namespace Kestrune
