#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// Marks an on-screen button that the device's back key presses.
class AndroidBackButton : public engine::Component {
public:
    // Editor data: while this button is available, it alone is pressed.
    bool ignoreOtherButtons = false;

    // The UI button on the same object, looked up on first use.
    engine::ui::Button* button();
    void TriggerButton();

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace Kestrune
