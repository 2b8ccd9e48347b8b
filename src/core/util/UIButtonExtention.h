#pragma once

namespace engine::ui {
class Button;
}

namespace Kestrune {

class UIButtonExtention {
public:
    UIButtonExtention() = delete;

    // Switches the button's tap target on or off; its look does not change. A missing button is ignored.
    static void ToggleClickability(engine::ui::Button* uiButton, bool clickable);
};

}  // namespace Kestrune
