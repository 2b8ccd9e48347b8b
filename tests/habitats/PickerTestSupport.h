#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune::test {

// A picker panel that is only its tap button.
inline constexpr const char* PICKER_PANEL = "TestPickerPanel";

inline void RegisterPickerPanel() {
    engine::Prefabs::Register(PICKER_PANEL, [](engine::GameObject* parent) {
        engine::GameObject* root = engine::CreateObject("Panel", parent);
        root->AddComponent<CharacterSelectPanel>()->selectButton = root->AddComponent<engine::ui::Button>();
        return root;
    });
}

// A picker on `object` listing `store`'s wolves in a grid of its own.
inline CharacterSelectUI* AddPicker(engine::GameObject* object, CharacterManager& store) {
    auto* picker = object->AddComponent<CharacterSelectUI>();
    picker->store = &store;
    picker->characterSelectTemplate = PICKER_PANEL;
    picker->charGrid = engine::CreateObject("Grid", object)->AddComponent<engine::ui::Grid>();
    return picker;
}

}  // namespace Kestrune::test
