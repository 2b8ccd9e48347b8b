#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/quests/QuestChest.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class BarDisplay;

// A quest chest's bar and open button.
class QuestChestSlider : public engine::Component {
public:
    engine::Ref<BarDisplay> chestProgressBar;
    engine::Ref<engine::GameObject> openChestButton;
    // The chest shown last.
    std::optional<QuestChest> Chest;

    void UpdateDisplay(const QuestChest& chest);
};

}  // namespace Kestrune
