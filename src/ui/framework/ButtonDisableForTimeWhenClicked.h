#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// Locks its button for disableTime seconds after each click, so a quick second tap does nothing.
class ButtonDisableForTimeWhenClicked : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    float disableTime = 1.0f;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Kestrune
