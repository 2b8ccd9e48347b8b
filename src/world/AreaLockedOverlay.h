#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;

// The widget over a closed territory: its name and the level that opens it.
class AreaLockedOverlay : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> areaNameLabel;
    engine::Ref<engine::ui::Label> levelUnlockedLabel;
    engine::Ref<engine::ui::Button> unlockButton;
    engine::Ref<engine::ui::Label> areaUnlockCostLabel;

    // Areas open by level alone, so callers pass dontDestroyUnlockButton false and the button goes.
    void SetLabels(std::string_view nameTerm, int level, int cost, bool dontDestroyUnlockButton);
    void Destroy();
};

}  // namespace Kestrune
